// Project and settings files named by paths that are not regular files: the
// readers refuse them at once with the reason, and read a growing file as it
// was when opened.
#include "core/IniFile.h"
#include "core/ProjectFile.h"
#include "core/Settings.h"
#include "core/TProject.h"
#include "support/HostilePaths.h"
#include "support/TempEnvironment.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// A save onto something that is not a file, also through a link, would put a
// file of its own in its place (as root, even over a device): refused.
TEST(UntrustedFiles, WritersRefuseATargetThatIsNotAFile) {
    TempEnvironment env;
    const QString pipe = env.File("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, env.File("link to a pipe.ids")));
    ASSERT_TRUE(QDir(env.Path()).mkdir("folder.ids"));
    struct Case {
        QString path;
        QString refusal;
    };
    const Case cases[] = {
        {pipe, "is a pipe, not a file"},
        {env.File("link to a pipe.ids"), "is a pipe, not a file"},
        {env.File("folder.ids"), "is a folder, not a file"},
    };
    TProject project;
    project.Albums[0].ThumbText = "Summer";
    for (const Case& c : cases) {
        QString projectError;
        QString settingsError;
        EXPECT_FALSE(ProjectFile::Save(project, c.path, nullptr, &projectError));
        EXPECT_FALSE(Settings::SaveFromMainWindow(project, c.path, &settingsError));
        for (const QString& error : {projectError, settingsError})
            EXPECT_EQ(error, "Cannot write \"" + c.path + "\": it " + c.refusal);
    }
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is still a pipe";
    EXPECT_TRUE(QFileInfo(env.File("link to a pipe.ids")).isSymLink());
    EXPECT_TRUE(QFileInfo(env.File("folder.ids")).isDir());

    const QString plain = env.File("plain.ids");
    QString error;
    EXPECT_TRUE(ProjectFile::Save(project, plain, nullptr, &error)) << error.toStdString();
    EXPECT_TRUE(ProjectFile::Save(project, plain, nullptr, &error)) << "a regular file is replaced as before";
}
