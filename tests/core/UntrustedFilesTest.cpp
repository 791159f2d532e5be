// Project and settings files named by paths that are not regular files: the
// readers refuse them at once with the reason, and read a growing file as it
// was when opened.
#include "core/IniFile.h"
#include "core/ProjectFile.h"
#include "core/Settings.h"
#include "core/TProject.h"
#include "support/HostilePaths.h"
#include "support/TempEnvironment.h"
#include <gtest/gtest.h>

namespace {

const QByteArray kProject = "[Slides]\r\nCount=1\r\n[Slides0]\r\nCount=0\r\nThumbText=Summer\r\n";
const QByteArray kSettings = "[Settings]\r\nPhotoDuration=7\r\nTransDuration=2\r\nDVDNumber=4\r\n";

} // namespace

TEST(UntrustedFiles, ProjectAndSettingsReadersRefuseWhatIsNotAFile) {
    TempEnvironment env;
    for (const HostileKindCase& c : kHostileKindCases) {
        SCOPED_TRACE(HostileKindName(c.kind));
        HostilePaths paths(env.Path());
        const QString name = QString("%1-").arg(int(c.kind));
        const QString projectPath = paths.Path(c.kind, name + "project.ids", kProject);
        const QString settingsPath = paths.Path(c.kind, name + "config.ini", kSettings);
        TProject project;
        bool projectLoaded = false, settingsLoaded = false;
        QString projectError, settingsError;
        FinishesWithin(std::chrono::seconds(30), "loading the project and settings", [&] {
            projectLoaded = ProjectFile::Load(project, projectPath, &projectError);
            settingsLoaded = Settings::Load(project, settingsPath, &settingsError);
        });
        if (c.IsRead()) {
            EXPECT_TRUE(projectLoaded) << projectError.toStdString();
            EXPECT_TRUE(settingsLoaded) << settingsError.toStdString();
            EXPECT_EQ(project.Albums[0].ThumbText, "Summer");
            EXPECT_EQ(project.DVDNumber, 4);
            continue;
        }
        EXPECT_FALSE(projectLoaded);
        EXPECT_FALSE(settingsLoaded);
        EXPECT_TRUE(projectError.contains(c.refusal)) << projectError.toStdString();
        EXPECT_TRUE(settingsError.contains(settingsPath + "\" " + c.refusal)) << settingsError.toStdString();
    }
}
