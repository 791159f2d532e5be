// The burner against fake recorder scripts that print what xorrecord prints
// for drives and discs no machine here has, and against the real xorrecord
// writing to a file pseudo-drive.
#include "FakeTools.h"
#include "burn/DebugLog.h"
#include "burn/TCDDVDBurner.h"
#include "core/ToolRunner.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <future>
#include <gtest/gtest.h>

namespace {

// The names from the done callback, and the device list read after the scan.
struct ScanResult {
    QStringList names;
    QStringList devices;
};

// The promise allows one value only, so a second OnGetDeviceDone call during one scan would throw;
// each Scan expects exactly one callback.
ScanResult Scan(TCDDVDBurner& burner) {
    std::promise<QStringList> names;
    burner.OnGetDeviceDone = [&](TCMD&, const QStringList& textList) { names.set_value(textList); };
    // GetDriverID only starts the scan in the background and reports whether it was accepted.
    EXPECT_TRUE(burner.GetDriverID());
    burner.WaitForBackground();
    // Devices is read after the background run ends, so both lists come from the same scan.
    return {names.get_future().get(), burner.Devices()};
}

struct BurnEnd {
    QStringList textList;
    QString failure;
};

// Takes the started flag so callers can pass the BurnISO or BurnFolder call inline.
BurnEnd WaitForBurn(TCDDVDBurner& burner, bool started) {
    EXPECT_TRUE(started);
    burner.WaitForBackground();
    return {burner.Output(), burner.LastBurnFailure()};
}

ToolResult RunTool(const QStringList& argv, const ToolOptions& options = {}) {
    ToolRunner runner;
    return runner.run(argv, options);
}

} // namespace

TEST(Burner, ScanListsRecorderAndSystemDrivesThatAnswerWithAVendor) {
    FakeTools tools;
    // sda and sr1x are never queried, and sr2 is queried before sr10, so only names of sr followed
    // by digits count, in numeric order.
    for (const char* name : {"sr2", "sr10", "sda", "sr1x"})
        QFile(tools.DeviceFolder() + "/" + name).open(QIODevice::WriteOnly);
    const QString systemDrive = tools.DeviceFolder() + "/sr2";
    tools.SetRecorder({{"--devices", "devices-two-drives.txt"},
                       {"dev=/dev/sr0 -checkdrive", "checkdrive-dvd-writer.txt"},
                       {"dev=/dev/sr1 -checkdrive", "checkdrive-no-drive.txt", 5},
                       {"dev=" + systemDrive + " -checkdrive", "checkdrive-stdio.txt"}});
    TCDDVDBurner burner;
    burner.SetSystemDriveFolder(tools.DeviceFolder());
    const ScanResult scan = Scan(burner);
    // sr1 fails and sr10 has no scripted answer, so neither leaves a name.
    EXPECT_EQ(scan.names, (QStringList{"HL-DT-ST DVDRAM GH24NSD1 LG00", "YOYODYNE WARP DRIVE FX01"}));
    EXPECT_EQ(scan.devices, (QStringList{"/dev/sr0", systemDrive}))
        << "the silent drive is dropped from both lists";
    QStringList queried;
    for (const QStringList& call : tools.Calls("xorrecord"))
        queried.append(call.join(' '));
    EXPECT_EQ(queried, (QStringList{"--devices", "dev=/dev/sr0 -checkdrive", "dev=/dev/sr1 -checkdrive",
                                    "dev=" + systemDrive + " -checkdrive",
                                    "dev=" + tools.DeviceFolder() + "/sr10 -checkdrive"}));
    EXPECT_EQ(burner.State(), 1);
}

TEST(Burner, ScanWithoutDrivesReportsAnEmptyList) {
    FakeTools tools;
    // The device listing ends with status 32 and names no drive.
    tools.SetRecorder({{"--devices", "devices-none.txt", 32}});
    TCDDVDBurner burner;
    burner.SetSystemDriveFolder(tools.DeviceFolder());
    // The old list is replaced by the empty result.
    burner.SetDevices({"/dev/old"});
    const ScanResult scan = Scan(burner);
    EXPECT_TRUE(scan.names.isEmpty());
    EXPECT_TRUE(scan.devices.isEmpty());
    EXPECT_TRUE(burner.GetDiscType().isEmpty()) << "no drive, no query";
}

TEST(Burner, RescanSelectsTheFirstDriveAndAFailedQueryKeepsTheRecordersWords) {
    FakeTools tools;
    tools.SetRecorder({{"--devices", "devices-two-drives.txt"},
                       {"dev=/dev/sr0 -checkdrive", "checkdrive-dvd-writer.txt"},
                       {"dev=/dev/sr1 -checkdrive", "checkdrive-no-drive.txt", 5},
                       {"dev=/dev/sr0 -atip", "atip-dvd-r-blank.txt"},
                       {"dev=/dev/sr1 -atip", "checkdrive-no-drive.txt", 5}});
    TCDDVDBurner burner;
    burner.SetSystemDriveFolder(tools.DeviceFolder());
    burner.SetDevices({"/dev/sr0", "/dev/sr1"});
    // Selects /dev/sr1, the drive whose query fails.
    burner.SetDriver(1);
    EXPECT_EQ(burner.GetDiscType(), "");
    // The failure text is the recorder's own output: the reused answer file names /dev/sr0 even
    // though sr1 was queried.
    EXPECT_EQ(burner.LastDiscTypeFailure(),
              "xorrecord exited with status 5: libburn : FAILURE : File object '/dev/sr0' not found");

    // The second drive is gone from the new list.
    EXPECT_EQ(Scan(burner).devices, QStringList{"/dev/sr0"});
    // The selection falls back to the first drive of the new list.
    EXPECT_EQ(burner.Driver(), 0);
    EXPECT_EQ(burner.GetDiscType(), "DVD-R");
    EXPECT_EQ(burner.LastDiscTypeFailure(), "");
    EXPECT_EQ(tools.Calls("xorrecord").back(), (QStringList{"dev=/dev/sr0", "-atip"}));
}

TEST(Burner, DiscTypeAndEjectQueryTheSelectedDrive) {
    FakeTools tools;
    tools.SetRecorder({{"dev=/dev/sr0 -atip", "atip-dvd-r-blank.txt"},
                       {"dev=/dev/sr1 -atip", "atip-cd-r.txt"},
                       {"dev=/dev/sr2 -atip", "atip-no-disc.txt"},
                       {"dev=/dev/sr3 -atip", "checkdrive-no-drive.txt", 5},
                       {"dev=/dev/sr3 -eject", "checkdrive-no-drive.txt", 5}});
    TCDDVDBurner burner;
    burner.SetDevices({"/dev/sr0", "/dev/sr1", "/dev/sr2", "/dev/sr3"});
    // A failing query gives an empty string; a drive without a disc gives "none".
    const QString expected[] = {"DVD-R", "CD-R", "none", ""};
    for (int drive = 0; drive < 4; ++drive) {
        burner.SetDriver(drive);
        EXPECT_EQ(burner.GetDiscType(), expected[drive]) << drive;
    }
    // /dev/sr3 is still selected from the loop, and its eject fails.
    EXPECT_FALSE(burner.Eject());
    burner.SetDriver(0);
    EXPECT_TRUE(burner.Eject());
    EXPECT_EQ(tools.Calls("xorrecord").back(), (QStringList{"dev=/dev/sr0", "-eject"}));
}

TEST(Burner, BurnVerdictsFollowExitStatusesAndTheWordError) {
    struct Case {
        const char* name;
        std::vector<FakeAnswer> recorder;
        QString verdict;
        QString failure;
        int recorderCalls;
    };
    // A failing blank means the write is never started, so only one recorder call is made.
    const Case cases[] = {
        {"success", {{"blank=fast", "blank-stdio.txt"}, {"-dao", "burn-stdio.txt"}}, "Done.", "", 2},
        {"error in the output",
         {{"blank=fast", "blank-stdio.txt"}, {"-dao", "burn-write-error.txt"}},
         "Please Insert a blank DVD disc.",
         "SCSI error on write",
         2},
        {"failing write",
         {{"blank=fast", "blank-stdio.txt"}, {"-dao", "burn-missing-image.txt", 5}},
         "Please Insert a blank DVD disc.",
         "xorrecord exited with status 5: xorriso : FAILURE : Could not open data source",
         2},
        {"failing blank stops the chain",
         {{"blank=fast", "checkdrive-no-drive.txt", 5}},
         "Please Insert a blank DVD disc.",
         "xorrecord exited with status 5: libburn : FAILURE : File object '/dev/sr0' not found",
         1},
    };
    for (const Case& c : cases) {
        FakeTools tools;
        tools.SetRecorder(c.recorder);
        TCDDVDBurner burner;
        burner.SetDevices({"/dev/sr0"});
        std::vector<QStringList> events;
        burner.OnGetBurnDone = [&](TCMD&, const QStringList& textList) { events.push_back(textList); };
        const BurnEnd end = WaitForBurn(burner, burner.BurnISO(tools.Path("disc.iso")));
        // The done callback fires exactly once per burn.
        ASSERT_EQ(events.size(), 1u) << c.name;
        EXPECT_EQ(events[0], QStringList{c.verdict}) << c.name;
        EXPECT_EQ(end.textList, QStringList{c.verdict}) << c.name;
        // contains("") is always true, so the next line checks separately that a failure is
        // reported exactly when one is expected.
        EXPECT_TRUE(end.failure.contains(c.failure)) << c.name << ": " << qPrintable(end.failure);
        EXPECT_EQ(c.failure.isEmpty(), end.failure.isEmpty()) << c.name;
        EXPECT_EQ(tools.Calls("xorrecord").size(), c.recorderCalls) << c.name;
        EXPECT_EQ(burner.State(), 9);
    }
}

TEST(Burner, FolderBurnPassesPathsWholeAndStopsWhenTheImageFails) {
    FakeTools tools;
    tools.SetRecorder({{"-dao", "burn-stdio.txt"}});
    const QString previous = QDir::currentPath();
    // Relative names resolve inside the tools folder; names that begin with "-" show that paths
    // are passed as absolute paths, never read as options.
    ASSERT_TRUE(QDir::setCurrent(tools.Path("")));
    TCDDVDBurner burner;
    burner.SetDevices({"/dev/sr0"});
    burner.OnGetBurnDone = [](TCMD&, const QStringList&) {};
    const BurnEnd end = WaitForBurn(burner, burner.BurnFolder("-my dvd", "-my dvd.iso"));
    QDir::setCurrent(previous);
    EXPECT_EQ(end.textList, QStringList{"Done."});
    const QString folder = QFileInfo(tools.Path("-my dvd")).absoluteFilePath();
    EXPECT_EQ(tools.Calls("genisoimage"),
              (QList<QStringList>{{"-o", folder + ".iso", "-dvd-video", "-udf", folder}}));
    // The disc is blanked first, then the image is written with -dao and ejected.
    EXPECT_EQ(tools.Calls("xorrecord"),
              (QList<QStringList>{{"dev=/dev/sr0", "blank=fast"},
                                  {"-eject", "-dao", "dev=/dev/sr0", folder + ".iso"}}));

    // The real image maker refuses a folder without DVD-Video structures: nothing gets blanked.
    FakeTools failing;
    // A VIDEO_TS folder with nothing in it.
    QDir(failing.Path("")).mkpath("bad dvd/VIDEO_TS");
    TCDDVDBurner refused;
    // The real genisoimage is used together with the fake recorder.
    refused.SetExe(failing.Path("xorrecord"), "/usr/bin/genisoimage");
    refused.SetDevices({"/dev/sr0"});
    refused.OnGetBurnDone = [](TCMD&, const QStringList&) {};
    const BurnEnd failed =
        WaitForBurn(refused, refused.BurnFolder(failing.Path("bad dvd"), failing.Path("bad.iso")));
    EXPECT_EQ(failed.textList, QStringList{"Please Insert a blank DVD disc."});
    EXPECT_TRUE(failed.failure.startsWith("genisoimage exited with status")) << qPrintable(failed.failure);
    // The failed image stops the chain before any blank.
    EXPECT_TRUE(failing.Calls("xorrecord").isEmpty());
}

TEST(Burner, GetTextHandsOverTheStoredLinesAndEveryCommandIsLogged) {
    FakeTools tools;
    tools.SetRecorder({{"-atip", "atip-stdio.txt"}});
    TCDDVDBurner burner;
    burner.SetDevices({"stdio:/tmp/x"});
    QStringList text;
    burner.OnGetTextDone = [&](TCMD&, const QStringList& textList) { text = textList; };
    // The output has no final newline: "lost" is not handed over, and the second line arrives as
    // "\ntwo".
    ASSERT_TRUE(burner.GetText({"/bin/sh", "-c", "printf 'one\\ntwo\\nlost'"}));
    burner.WaitForBackground();
    EXPECT_EQ(text, (QStringList{"one", "\ntwo"}));
    EXPECT_EQ(burner.State(), 0);
    // The disc type query uses the fake -atip answer for the stdio drive.
    EXPECT_EQ(burner.GetDiscType(), "DVD+RW");

    const QString log = QString::fromUtf8(ReadAll(DebugLog::Path()));
    // Each logged command ends with a line of 94 dashes.
    const QString separator(94, '-');
    // An argument containing spaces is logged in double quotes.
    EXPECT_TRUE(log.startsWith("/bin/sh -c \"printf 'one\\ntwo\\nlost'\"\none\ntwo\n" + separator + "\n"))
        << qPrintable(log);
    EXPECT_TRUE(log.contains(tools.Path("xorrecord") + " dev=stdio:/tmp/x -atip\n"));
    EXPECT_TRUE(log.endsWith("1T speed low:  0 1T speed high: 0\n" + separator + "\n\n"))
        << "a waited-for command ends with an empty line";
    DebugLog::Delete();
    EXPECT_FALSE(QFile::exists(DebugLog::Path()));
}

TEST(Burner, OneBackgroundCommandAtATimeAndCancelEndsIt) {
    FakeTools tools;
    TCDDVDBurner burner;
    std::promise<QStringList> ended;
    burner.OnGetTextDone = [&](TCMD&, const QStringList& textList) { ended.set_value(textList); };
    const QString startedFile = tools.Path("started");
    // With sh -c, the argument after the script becomes $0, so the script touches the started
    // file.
    ASSERT_TRUE(burner.GetText(
        {"/bin/sh", "-c", "echo started; touch \"$0\"; sleep 300; echo finished", startedFile}));
    EXPECT_FALSE(burner.GetDriverID()) << "refused while a command runs";
    // Waits up to about 10 s for the script to have started.
    for (int i = 0; i < 1000 && !QFile::exists(startedFile); ++i)
        QThread::msleep(10);
    burner.Cancel();
    auto result = ended.get_future();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    // The script was ended before its sleep finished.
    EXPECT_FALSE(result.get().join("").contains("finished"));
    burner.WaitForBackground();
    // Cleared so a later done callback cannot set the promise a second time.
    burner.OnGetTextDone = nullptr;
    EXPECT_TRUE(burner.GetText({"true"})) << "accepted once the last one has ended";
}

// Two burners (two runs, or the program and the command line) never write
// to one drive at once: the second is told who has it.
TEST(Burner, ASecondBurnOnTheSameDriveIsRefusedWhileTheFirstWrites) {
    FakeTools tools;
    const QString writing = tools.Path("writing");
    // The slow recorder touches the marker and sleeps only for the write call (-dao); any other
    // call returns at once.
    WriteExecutable(tools.Path("slow recorder"), "#!/bin/sh\ncase \"$*\" in *-dao*) touch " +
                                                     ShellQuoted(writing) + "; exec sleep 300;; esac\n");
    const QString image = tools.Path("disc.iso");
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an image");
    file.close();
    TCDDVDBurner first;
    TCDDVDBurner second;
    for (TCDDVDBurner* burner : {&first, &second}) {
        burner->SetExe(tools.Path("slow recorder"), tools.Path("genisoimage"));
        burner->SetDevices({"/dev/sr7"});
    }
    ASSERT_TRUE(first.BurnISO(image));
    for (int i = 0; i < 1000 && !QFile::exists(writing); ++i)
        QThread::msleep(10);
    EXPECT_FALSE(second.BurnISO(image));
    EXPECT_EQ(second.LastBurnFailure(), "Another run is using the recorder /dev/sr7.");

    first.Cancel();
    first.WaitForBackground();
    // "true" exits at once with status 0, so this burn ends quickly.
    second.SetExe("true", tools.Path("genisoimage"));
    EXPECT_TRUE(second.BurnISO(image)) << "free again once the first burn has ended";
    second.WaitForBackground();
}

// The real recorder on a file pseudo-drive: the file ends up holding the image.
class RealBurn : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the state home into the temporary folder for the burner's run, and TearDown
        // unsets it afterwards.
        qputenv("XDG_STATE_HOME", folder_.filePath("state").toUtf8());
        // The space checks that the stdio path is passed whole.
        disc_ = folder_.filePath("disc file.img");
    }
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }

    // The disc file may be longer than the image; only zero bytes may follow the image.
    void ExpectDiscHolds(const QString& image) {
        const QByteArray written = ReadAll(disc_);
        const QByteArray expected = ReadAll(image);
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_GE(written.size(), expected.size());
        EXPECT_TRUE(written.left(expected.size()) == expected) << "the image is written from the first block";
        EXPECT_EQ(written.mid(expected.size()).count('\0'), written.size() - expected.size())
            << "only zero padding follows";
    }

    QTemporaryDir folder_;
    QString disc_;
};

TEST_F(RealBurn, BurnsAnImageToAFilePseudoDrive) {
    QDir(folder_.path()).mkpath("content/VIDEO_TS");
    QFile readme(folder_.filePath("content/readme.txt"));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    // Content of 5000 bytes makes the image carry real data.
    readme.write(QByteArray(5000, 'q'));
    readme.close();
    // The leading "-" checks that the image path is never taken as an option.
    const QString image = folder_.filePath("-tiny image.iso");
    ASSERT_TRUE(
        RunTool({"genisoimage", "-quiet", "-V", "TINY", "-o", image, folder_.filePath("content")}).ok());

    TCDDVDBurner burner;
    burner.SetDevices({"stdio:" + disc_});
    // A stdio pseudo-drive is reported as DVD+RW.
    EXPECT_EQ(burner.GetDiscType(), "DVD+RW");
    QStringList verdict;
    burner.OnGetBurnDone = [&](TCMD&, const QStringList& textList) { verdict = textList; };
    const BurnEnd end = WaitForBurn(burner, burner.BurnISO(image));
    EXPECT_EQ(verdict, QStringList{"Done."}) << qPrintable(end.failure);
    ExpectDiscHolds(image);
}

TEST_F(RealBurn, BurnsADvdFolderThroughItsImage) {
    const QString mpeg = folder_.filePath("title.mpg");
    // Half a second of NTSC DVD video is enough for one title.
    ASSERT_TRUE(RunTool({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "color=c=blue:s=720x480:r=30000/1001",
                         "-t", "0.5", "-target", "ntsc-dvd", "-an", mpeg})
                    .ok());
    const QString dvd = folder_.filePath("my dvd");
    // dvdauthor is given VIDEO_FORMAT=NTSC through its environment.
    const ToolOptions ntsc{.env = {{"VIDEO_FORMAT", "NTSC"}}};
    ASSERT_TRUE(RunTool({"dvdauthor", "-o", dvd, "-t", mpeg}, ntsc).ok());
    // -t adds the title; -T then writes the table of contents.
    ASSERT_TRUE(RunTool({"dvdauthor", "-o", dvd, "-T"}, ntsc).ok());

    TCDDVDBurner burner;
    burner.SetDevices({"stdio:" + disc_});
    burner.OnGetBurnDone = [](TCMD&, const QStringList&) {};
    const QString image = dvd + ".iso";
    const BurnEnd end = WaitForBurn(burner, burner.BurnFolder(dvd, image));
    EXPECT_EQ(end.textList, QStringList{"Done."}) << qPrintable(end.failure);
    ExpectDiscHolds(image);
    // lsdvd reads the written disc file and must find the title.
    const ToolResult listing = RunTool({"lsdvd", disc_});
    EXPECT_TRUE(listing.output.contains("Title: 01")) << listing.output.constData();
}
