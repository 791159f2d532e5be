/*
 * Checks how Settings reads the [Settings] section of an INI file into a TProject and writes it
 * back from the main window, the settings dialog and the wizard flag. Each test writes a config
 * file inside the fixture's TempEnvironment with WriteConfig, calls Settings::Load or a save, then
 * checks the project or reads the file again with IniFile. A bad or out-of-range value should cost
 * only its own key: the project keeps what it had and the error names the key and the file.
 */
#include "core/Settings.h"
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include "core/TProject.h"
#include "core/VideoFormat.h"
#include "support/TempEnvironment.h"
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opening WriteOnly truncates, so each case of a looping test replaces the whole file; the body
// follows the header as given and must bring its own CRLF line ends. A failing ASSERT_TRUE here
// returns only from this helper, so the test goes on and fails later.
void WriteConfig(const QString& path, const QByteArray& body) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\r\n" + body);
}

// env must stay declared before config: members are built in declaration order, so config can ask
// env for a path. Nothing exists at config until a test writes it.
class SettingsTest : public ::testing::Test {
protected:
    TempEnvironment env;
    QString config = env.File("config.ini");
    TProject project;
};

} // namespace

TEST_F(SettingsTest, LoadTakesEveryKey) {
    const QString work = env.File("work folder");
    QDir().mkpath(work);
    // The folder path is appended raw, without quotes, so its blank reaches the file as is;
    // AudioLoop=7 checks that any nonzero value turns the loop on.
    WriteConfig(config,
                "PhotoDuration=4\r\nTransDuration=1\r\nBackColor=255\r\nAudioLoop=7\r\nVideoFormat=1\r\n"
                "Cutting=-30\r\nAmplitude=120\r\nWorkFolder=" +
                    work.toUtf8() + "\r\nDVDNumber=12\r\n");
    QString error;
    ASSERT_TRUE(Settings::Load(project, config, &error)) << error.toStdString();
    for (const TSlideLists& album : project.Albums) {
        EXPECT_EQ(album.PhotoDuration, 4);
        EXPECT_EQ(album.TransDuration, 1);
    }
    EXPECT_EQ(project.BackColor, 255);
    EXPECT_TRUE(project.AudioLoop);
    EXPECT_TRUE(project.Format.IsPal());
    EXPECT_EQ(project.Format.FrameWidth(), 720);
    EXPECT_EQ(project.FrameRate, 25);
    EXPECT_EQ(project.Cutting, -30);
    EXPECT_EQ(project.Amplitude, 120);
    EXPECT_EQ(project.WorkFolder, work);
    // DVDFolder, the menu file and each album's output file are all built from WorkFolder; album 8
    // gives album8.mpg, so the project holds at least nine albums.
    EXPECT_EQ(project.DVDFolder, work);
    EXPECT_EQ(project.MenuMpegFile, work + "/menu.mpg");
    EXPECT_EQ(project.Albums[0].OutputFile, work + "/album0.mpg");
    EXPECT_EQ(project.Albums[8].OutputFile, work + "/album8.mpg");
    EXPECT_EQ(project.DVDNumber, 12);
}

TEST_F(SettingsTest, VideoFormatRules) {
    struct Case {
        const char* value;
        bool startPal;
        bool pal;
        int width, height, rate;
    };
    const Case cases[] = {
        {"0", true, false, 640, 480, 30},  {"1", false, true, 720, 540, 25},
        {"-1", false, true, 720, 540, 25}, {"5", true, true, 640, 480, 30},
        {"2", false, false, 640, 480, 30},
    };
    for (const Case& c : cases) {
        // The project is shared by all cases, so its format is reset first. 0 gives NTSC 640x480
        // at 30 and 1 or -1 give PAL 720x540 at 25, whatever the start; for 5 and 2 the expected
        // system is the one the case started with (PAL for 5, NTSC for 2). None of these values
        // fails the load.
        project.Format =
            c.startPal ? VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard) : VideoFormat();
        WriteConfig(config, QByteArray("VideoFormat=") + c.value + "\r\n");
        QString error;
        ASSERT_TRUE(Settings::Load(project, config, &error)) << c.value;
        EXPECT_EQ(project.Format.IsPal(), c.pal) << c.value;
        EXPECT_EQ(project.Format.FrameWidth(), c.width) << c.value;
        EXPECT_EQ(project.Format.FrameHeight(), c.height) << c.value;
        EXPECT_EQ(project.FrameRate, c.rate) << c.value;
    }
}

TEST_F(SettingsTest, MissingFileReadsEveryKeyAsZero) {
    QString error;
    // A missing file is not an error: numbers read as 0 and flags as false, while WorkFolder falls
    // back to AppPaths::DefaultWorkFolder, which must exist afterwards.
    ASSERT_TRUE(Settings::Load(project, env.File("absent.ini"), &error));
    EXPECT_EQ(project.Albums[3].PhotoDuration, 0);
    EXPECT_EQ(project.Albums[3].TransDuration, 0);
    EXPECT_FALSE(project.AudioLoop);
    EXPECT_FALSE(project.Format.IsPal());
    EXPECT_EQ(project.Cutting, 0);
    EXPECT_EQ(project.Amplitude, 0);
    EXPECT_EQ(project.WorkFolder, AppPaths::DefaultWorkFolder());
    EXPECT_TRUE(QDir(AppPaths::DefaultWorkFolder()).exists());
    EXPECT_FALSE(Settings::ReadShowWizard(env.File("absent.ini")));
}

// The output folder counter names the next "DVDn" folder; one that has no
// next is named at load and the counter keeps what it had.
TEST_F(SettingsTest, OutputFolderCounterOutOfRangeIsNamedOnce) {
    struct Case {
        const char* value;
        bool accepted;
    };
    // 2147483647 is the largest int, so a counter there has no next folder number without
    // overflow; 2147483646 is the last value that still has one, and negatives are refused too.
    const Case cases[] = {{"-1", false}, {"2147483647", false}, {"0", true}, {"2147483646", true}};
    for (const Case& c : cases) {
        WriteConfig(config,
                    QByteArray("PhotoDuration=5\r\nTransDuration=1\r\nDVDNumber=") + c.value + "\r\n");
        // Reset before each load so a refused value can be seen to leave 3 in place.
        project.DVDNumber = 3;
        QString error;
        EXPECT_EQ(Settings::Load(project, config, &error), c.accepted)
            << c.value << ": " << error.toStdString();
        if (c.accepted) {
            EXPECT_EQ(QString::number(project.DVDNumber), c.value);
            continue;
        }
        EXPECT_EQ(project.DVDNumber, 3) << c.value;
        // The value and its allowed range appear exactly once and DVDNumber nowhere else in the
        // error, so the key is not reported twice; PhotoDuration is still read.
        EXPECT_EQ(error.count(QString("DVDNumber=%1 (from 0 to 2147483646)").arg(c.value)), 1)
            << error.toStdString();
        EXPECT_EQ(error.count("DVDNumber"), 1) << error.toStdString();
        EXPECT_EQ(project.Albums[0].PhotoDuration, 5);
    }
}

TEST_F(SettingsTest, BadValueCostsOnlyItsKeyAndTheSaveKeepsTheOthers) {
    WriteConfig(config,
                "PhotoDuration=5\r\nTransDuration=1\r\nBackColor=12\r\nAudioLoop=1\r\nVideoFormat=1\r\n"
                "Cutting=abc\r\nAmplitude=99\r\nDVDNumber=7x\r\n");
    // Values the bad keys must keep: Cutting=abc and DVDNumber=7x are not numbers, Amplitude=99
    // is.
    project.Cutting = 20;
    project.Amplitude = 50;
    project.DVDNumber = 2;
    QString error;
    // Load reports failure yet reads every good key, and the error names each bad line once along
    // with the file's path.
    EXPECT_FALSE(Settings::Load(project, config, &error));
    EXPECT_EQ(error.count("Cutting=abc"), 1) << error.toStdString();
    EXPECT_EQ(error.count("DVDNumber=7x"), 1) << error.toStdString();
    EXPECT_FALSE(error.contains("Amplitude")) << error.toStdString();
    EXPECT_TRUE(error.contains(config));
    EXPECT_EQ(project.Albums[0].PhotoDuration, 5); // keys before the bad one
    EXPECT_EQ(project.Amplitude, 99);              // and after it are read
    EXPECT_TRUE(project.Format.IsPal());
    EXPECT_EQ(project.Cutting, 20); // the bad keys keep what the project had
    EXPECT_EQ(project.DVDNumber, 2);

    // The exit save writes back what was read, not start values.
    ASSERT_TRUE(Settings::SaveFromMainWindow(project, config, &error)) << error.toStdString();
    IniFile ini;
    ASSERT_TRUE(ini.Load(config));
    EXPECT_EQ(ini.ReadString("Settings", "PhotoDuration", ""), "5");
    EXPECT_EQ(ini.ReadString("Settings", "BackColor", ""), "12");
    EXPECT_EQ(ini.ReadString("Settings", "Amplitude", ""), "99");
    EXPECT_EQ(ini.ReadString("Settings", "VideoFormat", ""), "1");
    EXPECT_EQ(ini.ReadString("Settings", "Cutting", ""), "20");
    TProject reloaded;
    EXPECT_TRUE(Settings::Load(reloaded, config, &error)) << error.toStdString();
    EXPECT_EQ(reloaded.Amplitude, 99);
}

TEST_F(SettingsTest, MainWindowSaveWritesKeysInOrderAndKeepsTheWizardFlag) {
    // An existing ShowWizard key is expected to survive the save and stay first in the section.
    WriteConfig(config, "ShowWizard=1\r\n");
    // This folder is never created, so the save must fall back in memory while the file keeps the
    // path, trailing blank included.
    const QString deleted = env.File("deleted folder "); // the blank at the end is kept
    project.SetDurations(4, 1);
    project.BackColor = -1;
    project.Cutting = 15;
    project.Amplitude = 70;
    project.AudioLoop = false;
    project.WorkFolder = deleted;
    project.DVDNumber = 3;
    project.Format = VideoFormat(VideoFormat::System::Pal, VideoFormat::Aspect::Standard);
    QString error;
    ASSERT_TRUE(Settings::SaveFromMainWindow(project, config, &error)) << error.toStdString();

    IniFile ini;
    ASSERT_TRUE(ini.Load(config));
    // No Aspect key appears because the format is 4:3 and the file had none; the other keys follow
    // the existing one in this fixed order. Negative and false values go out as plain numbers, -1
    // and 0.
    EXPECT_EQ(ini.Keys("Settings"),
              (QStringList{"ShowWizard", "PhotoDuration", "TransDuration", "BackColor", "Cutting",
                           "Amplitude", "AudioLoop", "VideoFormat", "WorkFolder", "DVDNumber"}));
    EXPECT_EQ(ini.ReadString("Settings", "WorkFolder", ""), deleted);
    EXPECT_EQ(ini.ReadString("Settings", "VideoFormat", ""), "1");
    EXPECT_EQ(ini.ReadString("Settings", "AudioLoop", ""), "0");
    EXPECT_EQ(ini.ReadString("Settings", "BackColor", ""), "-1");
    EXPECT_TRUE(Settings::ReadShowWizard(config));
    // The file keeps the deleted folder; memory falls back to the save's default folder.
    EXPECT_EQ(project.WorkFolder, AppPaths::SaveFallbackWorkFolder());
    EXPECT_EQ(project.Albums[2].OutputFile, AppPaths::SaveFallbackWorkFolder() + "/album2.mpg");

    // A later load of the same file falls back to the load's default instead.
    ASSERT_TRUE(Settings::Load(project, config, &error));
    EXPECT_EQ(project.WorkFolder, AppPaths::DefaultWorkFolder());
}

TEST_F(SettingsTest, WizardFlagRoundTrips) {
    QString error;
    ASSERT_TRUE(Settings::WriteShowWizard(config, true, &error));
    EXPECT_TRUE(Settings::ReadShowWizard(config));
    ASSERT_TRUE(Settings::WriteShowWizard(config, false, &error));
    EXPECT_FALSE(Settings::ReadShowWizard(config));
}

TEST_F(SettingsTest, FirstStartReadsTheShippedDefaults) {
    // Before anything is written, reads go to the config.ini shipped in DataFolder, whose values
    // are the 3, 2, 20, 50 and loop on checked next; after the save, reads switch to ConfigFile.
    EXPECT_EQ(AppPaths::SettingsFileToRead(), AppPaths::DataFolder() + "/config.ini");
    QString error;
    ASSERT_TRUE(Settings::Load(project, AppPaths::SettingsFileToRead(), &error)) << error.toStdString();
    EXPECT_EQ(project.Albums[0].PhotoDuration, 3);
    EXPECT_EQ(project.Albums[0].TransDuration, 2);
    EXPECT_EQ(project.Cutting, 20);
    EXPECT_EQ(project.Amplitude, 50);
    EXPECT_TRUE(project.AudioLoop);
    EXPECT_EQ(project.WorkFolder, AppPaths::DefaultWorkFolder());

    ASSERT_TRUE(Settings::SaveFromMainWindow(project, AppPaths::ConfigFile(), &error)) << error.toStdString();
    EXPECT_EQ(AppPaths::SettingsFileToRead(), AppPaths::ConfigFile());
}

TEST_F(SettingsTest, FirstWriteStartsFromTheShippedDefaults) {
    struct Case {
        const char* writer;
        std::function<bool(TProject&, QString*)> write;
        bool showWizard;
    };
    // Each writer is the first to create ConfigFile and must start from the shipped defaults, so
    // even the wizard, which sets only its flag, leaves the defaults' durations, Cutting,
    // Amplitude and AudioLoop for a later load.
    const Case cases[] = {
        {"main window",
         [](TProject& p, QString* e) { return Settings::SaveFromMainWindow(p, AppPaths::ConfigFile(), e); },
         true},
        {"wizard",
         [](TProject&, QString* e) { return Settings::WriteShowWizard(AppPaths::ConfigFile(), false, e); },
         false},
    };
    for (const Case& c : cases) {
        // Each case gets its own environment, so the second writer does not find the file the
        // first one made.
        TempEnvironment fresh;
        TProject start;
        QString error;
        ASSERT_TRUE(Settings::Load(start, AppPaths::SettingsFileToRead(), &error)) << c.writer;
        ASSERT_TRUE(c.write(start, &error)) << c.writer << ": " << error.toStdString();
        // After the main window save the flag reads true; after the wizard's write it reads false.
        EXPECT_EQ(Settings::ReadShowWizard(AppPaths::SettingsFileToRead()), c.showWizard) << c.writer;

        TProject later;
        // Zeroed so the values checked below can only come from the file, not from the project's
        // constructor.
        later.SetDurations(0, 0);
        later.Cutting = 0;
        later.AudioLoop = false;
        ASSERT_TRUE(Settings::Load(later, AppPaths::SettingsFileToRead(), &error)) << c.writer;
        EXPECT_EQ(later.Albums[0].PhotoDuration, 3) << c.writer;
        EXPECT_EQ(later.Albums[0].TransDuration, 2) << c.writer;
        EXPECT_EQ(later.Cutting, 20) << c.writer;
        EXPECT_EQ(later.Amplitude, 50) << c.writer;
        EXPECT_TRUE(later.AudioLoop) << c.writer;
    }
}

// "Aspect" is a newer key: files without it read as 4:3, an unknown value
// reads as 4:3 with a notice and fails nothing; the key is written for 16:9
// (or to change one already there), so a 4:3 file stays as it was.
TEST_F(SettingsTest, AspectReadsFourThreeUnlessTheFileSaysSixteenNine) {
    struct Case {
        QByteArray line;
        bool wide;
        bool notice;
    };
    const Case cases[] = {
        {"", false, false},
        {"Aspect=16:9\r\n", true, false},
        {"Aspect=4:3\r\n", false, false},
        {"Aspect=wide\r\n", false, true},
        {"Aspect=16:10\r\n", false, true},
    };
    for (const Case& c : cases) {
        // Every case starts from NTSC 16:9 and the file says VideoFormat=1, so system and aspect
        // both have to come from the file; PAL 16:9 is 1024x576 and PAL 4:3 is 720x540.
        project.Format = VideoFormat(VideoFormat::System::Ntsc, VideoFormat::Aspect::Wide);
        WriteConfig(config, "VideoFormat=1\r\n" + c.line);
        QString error;
        QString notice;
        EXPECT_TRUE(Settings::Load(project, config, &error, &notice)) << c.line.constData();
        EXPECT_EQ(project.Format.IsWide(), c.wide) << c.line.constData();
        EXPECT_TRUE(project.Format.IsPal()) << c.line.constData();
        EXPECT_EQ(project.Format.FrameSize(), c.wide ? QSize(1024, 576) : QSize(720, 540));
        // Only unreadable values (wide, 16:10) give a notice, which names 4:3 and the file; Load
        // still returns true for them.
        EXPECT_EQ(!notice.isEmpty(), c.notice) << c.line.constData();
        if (c.notice) EXPECT_TRUE(notice.contains("4:3") && notice.contains(config)) << notice.toStdString();
    }
}

TEST_F(SettingsTest, AspectIsWrittenForSixteenNineAndChangedBackWhenPresent) {
    project.Format = VideoFormat(VideoFormat::System::Ntsc, VideoFormat::Aspect::Wide);
    QString error;
    ASSERT_TRUE(Settings::SaveFromMainWindow(project, config, &error)) << error.toStdString();
    IniFile ini;
    ASSERT_TRUE(ini.Load(config));
    EXPECT_EQ(ini.ReadString("Settings", "Aspect", ""), "16:9");
    EXPECT_EQ(ini.ReadString("Settings", "VideoFormat", ""), "0");

    Settings::DialogFields fields;
    fields.workFolder = env.File("w");
    fields.wide = false;
    // Saving 4:3 from the dialog changes the Aspect key already in the file to 4:3 rather than
    // removing it.
    ASSERT_TRUE(Settings::SaveFromDialog(fields, config, &error)) << error.toStdString();
    ASSERT_TRUE(ini.Load(config));
    EXPECT_EQ(ini.ReadString("Settings", "Aspect", ""), "4:3");

    const QString fresh = env.File("fresh.ini");
    // In a new file a 4:3 save writes no Aspect key at all, so the file reads like one without the
    // key.
    ASSERT_TRUE(Settings::SaveFromDialog(fields, fresh, &error)) << error.toStdString();
    ASSERT_TRUE(ini.Load(fresh));
    EXPECT_FALSE(ini.HasKey("Settings", "Aspect"));
}
