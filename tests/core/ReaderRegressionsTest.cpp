// Inputs the readers once mishandled, kept in tests/fixtures/fuzz: each is
// read the way the program reads it and must give the sound result.
#include "core/IniFile.h"
#include "core/ProjectFile.h"
#include "core/ProjectSummary.h"
#include "core/Settings.h"
#include "core/TProject.h"
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString Fixture(const QString& name) {
    return QString(QUENDRA_FIXTURES) + "/fuzz/" + name;
}

} // namespace

TEST(ReaderRegressions, SettingsWithHugeDurationsGiveWholeFigures) {
    TProject project;
    QString error;
    ASSERT_TRUE(Settings::Load(project, Fixture("fuzz-settings/settings-duration-sum-overflow.ini"), &error))
        << error.toStdString();
    for (int photo = 0; photo < 3; ++photo)
        project.Albums[0].AddPhoto(QString("photo%1.jpg").arg(photo), 0);
    // 3 x (2147483647 + 2147483647) s = 12884901882 s.
    EXPECT_EQ(ProjectSummary::AlbumCaption(project.Albums[0]), "3 files - 3579139:24:42");
    EXPECT_EQ(ProjectSummary::EstimatedFrames(project), 12884901882LL * 30);
}

TEST(ReaderRegressions, IniLineStartingWithAByteOrderMarkReadsBackAsWritten) {
    // A line " \xEF\xBB\xBF[sectio; cy=/..." is a key of the section above
    // it. Saved, its leading blank is gone and the line starts with the mark,
    // which the decoder used to drop: the key read back as a new section.
    QFile file(Fixture("fuzz-ini-file/byte-order-mark-inside-a-line.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    IniFile ini;
    ini.LoadFromBytes(file.readAll());
    ASSERT_EQ(ini.Sections(), (QStringList{"sectio`n", "soJEFnd"}));
    IniFile again;
    again.LoadFromBytes(ini.ToBytes());
    EXPECT_EQ(again.Sections(), ini.Sections());
    for (const QString& section : ini.Sections())
        EXPECT_EQ(again.Keys(section), ini.Keys(section)) << section.toStdString();
}

TEST(ReaderRegressions, PhotoPathWithACarriageReturnIsLeftOutAndNamed) {
    // Found by fuzzing: "Photo0=.../m\r\r\r\r\renu.png" cannot be stored again,
    // so the album refused it, and the loader then took the adjustments of
    // a slide that was never added (an exception that ended the program).
    const QString path = Fixture("fuzz-project-file/photo-path-with-a-carriage-return.ids");
    TProject project;
    QString error;
    QStringList missing;
    ProjectFile::Load(project, path, &error, &missing);
    for (int i = 0; i < project.AlbumCount(); ++i)
        for (const QString& photo : project.Albums[i].PhotoPaths())
            EXPECT_FALSE(photo.contains('\r')) << photo.toStdString();
    EXPECT_TRUE(std::any_of(missing.begin(), missing.end(), [](const QString& name) {
        return name.endsWith("m\r\r\r\r\renu.png");
    })) << missing.join(" | ").toStdString();
}
