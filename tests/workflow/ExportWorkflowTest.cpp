// The export workflow end to end: real production runs of a tiny project,
// fake recorder scripts for the drives and discs no machine here has, and
// the real recorder writing to a file pseudo-drive.
#include "workflow/ExportWorkflow.h"
#include "burn/FakeTools.h"
#include "burn/TCDDVDBurner.h"
#include "core/AppPaths.h"
#include "core/VideoFormat.h"
#include "production/DiscPlanner.h"
#include "production/TDovodAZI.h"
#include "support/FlatPhoto.h"
#include "support/PostQueue.h"
#include "support/RunProgram.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Looks the tool up on the search path with QStandardPaths::findExecutable, which gives an empty
// string when it is not installed. The fixture takes its tool folder from dvdauthor this way, and
// the pseudo-drive test uses it to get the real recorder and image maker.
QString RealTool(const QString& name) {
    return QStandardPaths::findExecutable(name);
}

// Opening with WriteOnly creates the file, or cuts an existing one to zero bytes, and the QFile
// closes it when it goes out of scope. The assertion ends only this helper, not the test that
// called it.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A file of 1 MiB that is not all one byte, so a partial overwrite shows.
QByteArray WriteOlderFile(const QString& path) {
    // 1 << 20 is 1048576 bytes, and byte i holds i*7 % 251, so i=1 gives 7 and i=36 gives 252 %
    // 251 = 1. The bytes are returned so a test can check later, byte for byte, that the file was
    // left alone. EXPECT is used because gtest's ASSERT cannot be used in a function that returns
    // a value.
    QByteArray bytes(1 << 20, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return bytes;
}

// Gives the dialog's row labels in row order, so a test can compare the whole progress list at
// once, such as {"Make Menu... Done", "Burn DVD Disk 1/1 ... Done"}.
QStringList Labels(const ExportDialogModel& dialog) {
    QStringList labels;
    for (const ProgressRow& row : dialog.Rows())
        labels.append(row.label);
    return labels;
}

// Turns each recorded tool call into one string by joining its arguments with blanks, so
// {"dev=/dev/sr0", "-atip"} becomes "dev=/dev/sr0 -atip".
QStringList Joined(const QList<QStringList>& calls) {
    QStringList joined;
    for (const QStringList& call : calls)
        joined.append(call.join(' '));
    return joined;
}

// Each test starts from a project with one album holding one flat photo, a menu image, two seconds
// of tone as menu music, 30 frames a second and a work folder whose name has a blank and a leading
// dash. The fake tools, the burner, the scripted prompter and the post queue stand around a
// workflow, and the tests drive that workflow through Start, StartAfterDiscCheck and CancelRun.
class ExportWorkflowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The production's tools come from the folder that holds the installed dvdauthor. The
        // failed-production test points this at a folder of its own instead.
        production.ToolFolder = QFileInfo(RealTool("dvdauthor")).absolutePath();
        production.FrameRate = 30;
        // The first value is the photo duration, as the range test's message shows, so 1 keeps
        // each photo short and the runs quick.
        production.SetDurations(1, 1);
        ASSERT_TRUE(QDir().mkpath(WorkFolder()));
        production.SetWorkFolder(WorkFolder());
        // With 0, the first folder run is numbered 1 and makes DVD1. The numbering test starts
        // from 4 instead.
        production.DVDNumber = 0;
        const QString menuMusic = files.filePath("menu music.wav");
        ASSERT_TRUE(WriteToneWav(menuMusic, 2.0));
        production.MenuAudios = {menuMusic};
        production.MenuImage = Photo("menu back.png", Qt::darkBlue);
        SetAlbumPhotos(1);
        // Built last because it is given the production, burner, prompter and the queue's poster.
        // The two hooks count cancelled runs that have reached their end and changes of run state,
        // and tests compare these counts.
        workflow.emplace(production, burner, prompter, queue.Poster());
        workflow->OnCancelEnded = [this] { ++cancelsEnded; };
        workflow->OnRunChanged = [this] { ++runChanges; };
    }
    void TearDown() override { workflow.reset(); }

    // A work folder whose name holds a blank and starts with "-".
    QString WorkFolder() const { return files.filePath("-work folder"); }
    // Writes a 160x120 photo of one colour under the temporary folder and gives its path, which is
    // then stored directly as the menu image or an album photo.
    QString Photo(const QString& name, QColor color) {
        return WriteFlatPhoto(files.filePath(name), {160, 120}, color);
    }
    // Replaces the contents of the first album with count photos, one duration unit each, and
    // removes its music. The red part is 20*i % 255, so photo 13 gets 260 % 255 = 5. Thirty photos
    // make the album long enough for a test to cancel while it is still being made.
    void SetAlbumPhotos(int count) {
        TSlideLists& album = production.Albums[0];
        album.ClearContents();
        for (int i = 0; i < count; ++i)
            album.AddPhoto(Photo(QString("photo %1.png").arg(i), QColor(20 * i % 255, 120, 30)), 1);
        album.Musics.clear();
    }
    // Drains the posted work until the run has reached an end.
    // The run's end as the user sees it, and the production thread idle:
    // Busy stays true until the production-done handler has returned, so a
    // close in between would still ask whether to cancel.
    bool WaitForRunEnd(std::chrono::milliseconds timeout = 90s) {
        // Stalled counts as an end here, as well as Succeeded and Failed, because a disc refused
        // after production leaves the run in that phase. The result is false when the timeout
        // passes first.
        return queue.DrainUntil(
            [this] {
                const RunPhase phase = workflow->Phase();
                return (phase == RunPhase::Succeeded || phase == RunPhase::Failed ||
                        phase == RunPhase::Stalled) &&
                       !production.Busy;
            },
            timeout);
    }
    // "Yes" to the cancel question; the dialog stays until the run's end
    // event has come and been dealt with. True when it came.
    bool CancelAndWaitForTheEnd() {
        // The count is taken before the cancel so that only this cancel's end satisfies the wait,
        // even when the fixture has cancelled before.
        prompter.Script({"Yes"});
        const int before = cancelsEnded;
        EXPECT_FALSE(workflow->CancelRun()) << "the dialog waits for the run's end";
        EXPECT_TRUE(workflow->Cancelling());
        return queue.DrainUntil([&] { return cancelsEnded > before; }, 60s);
    }
    // Waits until the given row shows a percentage, which means the album is being encoded.
    // QList::value gives an empty row for an index that does not exist yet, so the wait goes on
    // instead of reading out of range.
    bool WaitForAlbumProgress(int row) {
        return queue.DrainUntil([&] { return workflow->Dialog().Rows().value(row).label.contains("%"); },
                                60s);
    }

    TempEnvironment env;
    // The recorder script answers each call by matching an argument such as "-atip" and replying
    // with a fixture file and an exit status. Calls() gives back what each tool was run with.
    FakeTools tools;
    QTemporaryDir files;
    TDovodAZI production;
    TCDDVDBurner burner;
    ScriptedPrompter prompter;
    PostQueue queue;
    // Kept optional so a test can destroy the workflow in the middle of a run and then emplace a
    // fresh one.
    std::optional<ExportWorkflow> workflow;
    int cancelsEnded = 0;
    int runChanges = 0;
};

} // namespace

// Each refusal must show exactly one prompt with its exact text and title, leave the production
// idle, add no rows and keep the phase at None. Cases without a drive still get the source
// message, so the folder or image source is checked before the drive.
TEST_F(ExportWorkflowTest, ChecksStopAStartWithTheirMessageInOrder) {
    // A 1 MiB image, so it passes the source check that the empty image fails.
    const QString image = files.filePath("disc.iso");
    WriteOlderFile(image);
    Touch(files.filePath("empty.iso"));
    QDir(files.path()).mkpath("no vobs/VIDEO_TS");
    QDir(files.path()).mkpath("loose vobs");
    Touch(files.filePath("loose vobs/VTS_01_1.VOB"));
    QDir(files.path()).mkpath("earlier mpeg");
    // Keeping these bytes lets the end of the test prove that the file of the earlier run was not
    // overwritten.
    const QByteArray earlierAlbum = WriteOlderFile(files.filePath("earlier mpeg/album0.mpg"));
    const QString note = "Note";
    struct Case {
        const char* name;
        ExportChoices choices;
        QStringList devices;
        QString atip;
        QString message;
        QString title;
        int atipExit = 0;
    };
    // The unreachable drive case answers -atip with exit status 5, and that status appears in the
    // message. A DVD+RW in the drive does not save a bad source: the VOB and empty-image cases are
    // still refused.
    const Case cases[] = {
        {"no drive", {.type = ExportType::BurnVideoDvd}, {}, "", "Can't find DVD Drive.", ""},
        {"drive the recorder cannot reach",
         {.type = ExportType::BurnVideoDvd},
         {"/dev/sr0"},
         "checkdrive-no-drive.txt",
         "Not Support  Disc. Please insert a blank DVD disc.\nxorrecord exited with status 5: libburn : "
         "FAILURE : File object '/dev/sr0' not found",
         "",
         5},
        {"no disc",
         {.type = ExportType::BurnVideoDvd},
         {"/dev/sr0"},
         "atip-no-disc.txt",
         "Please insert a blank DVD disc.",
         ""},
        {"CD-R",
         {.type = ExportType::BurnVideoDvd},
         {"/dev/sr0"},
         "atip-cd-r.txt",
         "Not Support CD-R Disc. Please insert a blank DVD disc.",
         ""},
        {"folder without VOB files before the drive",
         {.type = ExportType::BurnFolderOrIso, .source = files.filePath("no vobs")},
         {},
         "",
         "The DVD Folder is not usable\nPlease select VIDEO_TS directory",
         note},
        {"VOB files outside a VIDEO_TS folder",
         {.type = ExportType::BurnFolderOrIso, .source = files.filePath("loose vobs")},
         {"/dev/sr0"},
         "atip-dvd+rw.txt",
         "The DVD Folder is not usable\nPlease select VIDEO_TS directory",
         note},
        {"missing image before the drive",
         {.type = ExportType::BurnFolderOrIso, .sourceIsIso = true, .source = files.filePath("gone.iso")},
         {},
         "",
         "The DVD ISO is not usable\nPlease select a ISO file",
         note},
        {"empty image (the place an earlier run kept for one) before the drive",
         {.type = ExportType::BurnFolderOrIso, .sourceIsIso = true, .source = files.filePath("empty.iso")},
         {"/dev/sr0"},
         "atip-dvd+rw.txt",
         "The DVD ISO is not usable\nPlease select a ISO file",
         note},
        {"image without a drive",
         {.type = ExportType::BurnFolderOrIso, .sourceIsIso = true, .source = image},
         {},
         "",
         "Can't find DVD Drive.",
         ""},
        {"image and a CD-R",
         {.type = ExportType::BurnFolderOrIso, .sourceIsIso = true, .source = image},
         {"/dev/sr0"},
         "atip-cd-r.txt",
         "Not Support CD-R Disc. Please insert a blank DVD disc.",
         ""},
        {"missing Mpeg output folder",
         {.type = ExportType::MakeMpegFiles, .mpegOutputFolder = files.filePath("gone")},
         {},
         "",
         "The output folder \"" + files.filePath("gone") + "\" does not exist.",
         note},
        {"album file of an earlier run in the Mpeg output folder",
         {.type = ExportType::MakeMpegFiles, .mpegOutputFolder = files.filePath("earlier mpeg")},
         {},
         "",
         "\"" + files.filePath("earlier mpeg/album0.mpg") +
             "\" already exists and is not overwritten. Please choose another output folder.",
         note},
    };
    // A fresh prompter and workflow for each case, so the prompts are counted for that case alone.
    // The queue is shared by all of them.
    for (const Case& c : cases) {
        ScriptedPrompter casePrompter;
        ExportWorkflow caseWorkflow(production, burner, casePrompter, queue.Poster());
        // Cases without a device get no fixture, because the recorder should never be reached in
        // those.
        tools.SetRecorder({{"-atip", c.atip, c.atipExit}});
        burner.SetDevices(c.devices);
        ExportChoices choices = c.choices;
        EXPECT_FALSE(caseWorkflow.Start(choices)) << c.name;
        // The queue is drained so that any prompt posted during Start is shown before the prompts
        // are counted.
        queue.Drain();
        ASSERT_EQ(casePrompter.ShownPrompts().size(), 1u) << c.name;
        EXPECT_EQ(casePrompter.ShownPrompts()[0].text, c.message) << c.name;
        EXPECT_EQ(casePrompter.ShownPrompts()[0].title, c.title) << c.name;
        EXPECT_FALSE(production.Busy) << c.name;
        EXPECT_TRUE(caseWorkflow.Dialog().Rows().isEmpty()) << c.name;
        EXPECT_EQ(caseWorkflow.Phase(), RunPhase::None) << c.name;

        // The same through the window's Start, whose disc check runs on a worker.
        ScriptedPrompter laterPrompter;
        // StartAfterDiscCheck reports its verdict through the callback, possibly only after a
        // worker has finished. The case must give the same single message whichever path was
        // taken.
        ExportWorkflow laterWorkflow(production, burner, laterPrompter, queue.Poster());
        std::optional<bool> started;
        laterWorkflow.StartAfterDiscCheck(c.choices, [&](bool ok, const ExportChoices&) { started = ok; });
        ASSERT_TRUE(queue.DrainUntil([&] { return started.has_value(); }, 20s)) << c.name;
        EXPECT_FALSE(*started) << c.name;
        ASSERT_EQ(laterPrompter.ShownPrompts().size(), 1u) << c.name;
        EXPECT_EQ(laterPrompter.ShownPrompts()[0].text, c.message) << c.name;
    }
    // After every refusal, no run number has been used, no output folder has been made, the
    // earlier album file is unchanged and the recorder was never asked to blank a disc.
    EXPECT_EQ(production.DVDNumber, 0);
    EXPECT_TRUE(QDir(WorkFolder()).isEmpty()) << "no output folder was made";
    EXPECT_EQ(ReadAll(files.filePath("earlier mpeg/album0.mpg")), earlierAlbum);
    EXPECT_FALSE(Joined(tools.Calls("xorrecord")).join('\n').contains("blank=fast"));

    // A work folder that cannot hold the output folder: its place is taken by a file.
    tools.SetRecorder({{"-atip", "atip-dvd+rw.txt"}});
    // A file named "gone" now stands where the work folder's parent must be a folder, so DVD1
    // cannot be created. startsWith is used because the message goes on after the path. The number
    // stays 0 because the failed creation does not use it up.
    burner.SetDevices({"/dev/sr0"});
    Touch(files.filePath("gone"));
    production.WorkFolder = files.filePath("gone/work");
    ExportChoices burnVideo;
    EXPECT_FALSE(workflow->Start(burnVideo));
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].startsWith("Can't create the output folder \"" +
                                                  files.filePath("gone/work/DVD1")))
        << prompter.Messages()[0].toStdString();
    EXPECT_EQ(production.DVDNumber, 0);
}

// A real drive takes seconds to answer `-atip`: the window's Start hands the
// check to a worker and carries on with the result when it comes.
TEST_F(ExportWorkflowTest, TheDiscCheckBeforeABurnRunsOffTheCallingThread) {
    const QString gate = files.filePath("the drive answers");
    // The fake -atip call checks for the gate file every 0.05 s, at most 100 times, so it holds
    // the check for up to five seconds until the test opens the gate.
    tools.SetRecorder({{"-atip", "atip-no-disc.txt", 0,
                        "i=0; while [ ! -e " + ShellQuoted(gate) +
                            " ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done"}});
    burner.SetDevices({"/dev/sr0"});
    std::optional<bool> started;
    // True here means the check was handed to a worker. The verdict arrives later through the
    // callback.
    EXPECT_TRUE(workflow->StartAfterDiscCheck({.type = ExportType::BurnVideoDvd},
                                              [&](bool ok, const ExportChoices&) { started = ok; }));
    queue.Drain();
    // Back before the recorder answered: had it waited, the gate would have
    // held it for five seconds and `started` would be set.
    EXPECT_FALSE(started.has_value());
    EXPECT_TRUE(prompter.Messages().isEmpty());
    // Opening the gate lets the check finish with the no-disc fixture, so the callback gets false
    // and the prompt is shown.
    Touch(gate);
    ASSERT_TRUE(queue.DrainUntil([&] { return started.has_value(); }, 20s));
    EXPECT_FALSE(*started);
    EXPECT_EQ(prompter.Messages(), QStringList{"Please insert a blank DVD disc."});
    EXPECT_EQ(tools.Calls("xorrecord").size(), 1) << "the check ran once";

    // A type without a disc check starts (or not) at once.
    bool answered = false;
    // MakeMpegFiles has no disc check, so the callback runs before StartAfterDiscCheck returns.
    // Here it gets false because the output folder is missing.
    EXPECT_FALSE(workflow->StartAfterDiscCheck(
        {.type = ExportType::MakeMpegFiles, .mpegOutputFolder = files.filePath("gone")},
        [&](bool ok, const ExportChoices&) { answered = !ok; }));
    EXPECT_TRUE(answered);
}

TEST_F(ExportWorkflowTest, DurationsOutOfRangeRefuseTheRunBeforeAnythingIsMade) {
    // A photo duration of 0 is outside the range of 1 to 3600 seconds, so Start refuses before the
    // production is busy and before any folder is made.
    production.SetDurations(0, 1);
    ExportChoices choices{.type = ExportType::MakeDvdFolder};
    EXPECT_FALSE(workflow->Start(choices));
    EXPECT_EQ(prompter.Messages(),
              QStringList{"Photo Duration is 0 s; it must be a whole number of seconds from 1 to 3600.\n"
                          "Please change it in the settings."});
    EXPECT_FALSE(production.Busy);
    EXPECT_TRUE(QDir(WorkFolder()).isEmpty());
}

TEST_F(ExportWorkflowTest, FolderOrImageBurnEndsByItsVerdict) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(files.path()));
    // An image named relative to the current folder, starting with "-" and holding a blank.
    WriteOlderFile("-my disc.iso");
    // The recorder must be given this absolute path, which starts with "/", so the name's leading
    // dash is never read as an option.
    const QString absoluteImage = files.filePath("-my disc.iso");
    struct Case {
        const char* name;
        QString write;
        int writeExit;
        RunPhase phase;
        QString message;
        QString rowLabel;
    };
    const Case cases[] = {
        {"success", "burn-stdio.txt", 0, RunPhase::Succeeded, "All Done!", "Burn DVD Disk 1/1 ... Done"},
        {"error in the output", "burn-write-error.txt", 0, RunPhase::Failed,
         "The disc was not burned.\nlibburn : SORRY : SCSI error on write", "Burn DVD Disk 1/1 ... Failed"},
        {"failing write", "burn-missing-image.txt", 5, RunPhase::Failed,
         "The disc was not burned.\nxorrecord exited with status 5", "Burn DVD Disk 1/1 ... Failed"},
    };
    for (const Case& c : cases) {
        FakeTools caseTools;
        // -atip reports a blank DVD-R, blank=fast replies from its fixture, and the -dao write
        // ends with the case's exit status. The expected calls are two -atip, one blank and one
        // write.
        caseTools.SetRecorder({{"-atip", "atip-dvd-r-blank.txt"},
                               {"blank=fast", "blank-stdio.txt"},
                               {"-dao", c.write, c.writeExit}});
        TCDDVDBurner caseBurner;
        caseBurner.SetDevices({"/dev/sr0"});
        ScriptedPrompter casePrompter;
        ExportWorkflow caseWorkflow(production, caseBurner, casePrompter, queue.Poster());
        ExportChoices choices{
            .type = ExportType::BurnFolderOrIso, .sourceIsIso = true, .source = "-my disc.iso"};
        // Start puts up the single burn row at once, before any tool has answered.
        ASSERT_TRUE(caseWorkflow.Start(choices)) << c.name;
        EXPECT_EQ(Labels(caseWorkflow.Dialog()), QStringList{"Burn DVD Disk"});
        // Waits for the phase this case expects, so a run that ends in the other verdict times out
        // and fails the assertion.
        ASSERT_TRUE(queue.DrainUntil([&] { return caseWorkflow.Phase() == c.phase; }, 30s)) << c.name;
        ASSERT_EQ(casePrompter.ShownPrompts().size(), 1u) << c.name;
        EXPECT_TRUE(casePrompter.ShownPrompts()[0].text.contains(c.message))
            << c.name << ": " << casePrompter.ShownPrompts()[0].text.toStdString();
        // Success shows "Congratulation" with the information icon; both failures show "Note" with
        // a warning icon.
        EXPECT_EQ(casePrompter.ShownPrompts()[0].title,
                  c.phase == RunPhase::Succeeded ? "Congratulation" : "Note");
        EXPECT_EQ(casePrompter.ShownPrompts()[0].icon,
                  c.phase == RunPhase::Succeeded ? Prompter::Icon::Information : Prompter::Icon::Warning);
        EXPECT_EQ(Labels(caseWorkflow.Dialog()), QStringList{c.rowLabel}) << c.name;
        EXPECT_EQ(caseWorkflow.Dialog().CloseCaption(), "Close");
        EXPECT_TRUE(caseWorkflow.Dialog().WorkFolderEnabled());
        EXPECT_EQ(Joined(caseTools.Calls("xorrecord")),
                  (QStringList{"dev=/dev/sr0 -atip", "dev=/dev/sr0 -atip", "dev=/dev/sr0 blank=fast",
                               "-eject -dao dev=/dev/sr0 " + absoluteImage}))
            << c.name;
        // After each burn the two state files hold the same bytes.
        EXPECT_EQ(ReadAll(AppPaths::StateFile("dvddebugfinal.txt")),
                  ReadAll(AppPaths::StateFile("dvddebug.txt")));
        // Once the burn has ended, CancelRun closes at once and asks nothing.
        EXPECT_TRUE(caseWorkflow.CancelRun()) << "closes at once after the burn";
    }

    // A DVD folder chosen by the folder above VIDEO_TS: the source field gets
    // the VOB folder and the image is made beside the DVD folder.
    QDir(files.path()).mkpath(" my dvd/VIDEO_TS");
    // The folder name starts with a blank. Start rewrites choices.source to the VIDEO_TS folder
    // and sets DVDFolder to the folder above it.
    Touch(" my dvd/VIDEO_TS/VTS_01_1.VOB");
    // An image with the DVD folder's own name must survive, so the burn's image is given a name of
    // its own, " my dvd-burn-…iso".
    const QByteArray olderImage = WriteOlderFile(files.filePath(" my dvd.iso"));
    tools.SetRecorder({{"-atip", "atip-dvd+rw.txt"}, {"-dao", "burn-stdio.txt"}});
    burner.SetDevices({"/dev/sr0"});
    ExportChoices choices{.type = ExportType::BurnFolderOrIso, .source = files.filePath(" my dvd")};
    ASSERT_TRUE(workflow->Start(choices));
    EXPECT_EQ(choices.source, files.filePath(" my dvd/VIDEO_TS"));
    EXPECT_EQ(production.DVDFolder, files.filePath(" my dvd"));
    ASSERT_TRUE(WaitForRunEnd());
    QDir::setCurrent(previous);
    EXPECT_EQ(prompter.Messages(), QStringList{"All Done!"});
    // The image maker is run once, with "-o <image> -dvd-video -udf <DVD folder>". The image path
    // is taken from its second argument.
    const QList<QStringList> imageCalls = tools.Calls("genisoimage");
    ASSERT_EQ(imageCalls.size(), 1);
    const QString burnImage = imageCalls[0].value(1);
    EXPECT_EQ(imageCalls[0], (QStringList{"-o", burnImage, "-dvd-video", "-udf", files.filePath(" my dvd")}));
    EXPECT_TRUE(burnImage.startsWith(files.filePath(" my dvd-burn-")) && burnImage.endsWith(".iso"))
        << burnImage.toStdString();
    EXPECT_EQ(Joined(tools.Calls("xorrecord")).last(), "-eject -dao dev=/dev/sr0 " + burnImage);
    // The temporary image is gone once the burn is over.
    EXPECT_FALSE(QFile::exists(burnImage)) << "the temporary image is removed after the burn";
    EXPECT_TRUE(ReadAll(files.filePath(" my dvd.iso")) == olderImage) << "the older image is untouched";
}

TEST_F(ExportWorkflowTest, BurnVideoDvdBurnsTheFolderItMadeOnAFilePseudoDrive) {
    // Here the real recorder and image maker are used. The "stdio:" device makes the recorder
    // write the disc into an ordinary file.
    burner.SetExe(RealTool("xorrecord"), RealTool("genisoimage"));
    const QString disc = files.filePath("disc file.img");
    burner.SetDevices({"stdio:" + disc});
    const QString otherImage = files.filePath("other.iso");
    Touch(otherImage);
    // The DVD ISO choice of an earlier folder burn is still set; it is not what gets burned.
    ExportChoices choices{
        .type = ExportType::BurnVideoDvd, .saveIsoFile = false, .sourceIsIso = true, .source = otherImage};
    ASSERT_TRUE(workflow->Start(choices));
    // Starting from number 0, the run makes DVD1, and its ISO path is set beside it even though no
    // image is kept.
    const QString folder = WorkFolder() + "/DVD1";
    EXPECT_EQ(production.DVDFolder, folder);
    EXPECT_EQ(production.ISOFile, folder + ".iso");
    // A video DVD burn has four rows, one for each step, and each row gets "Done" when its step
    // finishes.
    EXPECT_EQ(Labels(workflow->Dialog()),
              (QStringList{"Make Menu", "Make Album 1", "Make DVD Folder", "Burn DVD Disk"}));
    ASSERT_TRUE(WaitForRunEnd());
    ASSERT_EQ(workflow->Phase(), RunPhase::Succeeded) << prompter.Messages().join('\n').toStdString();
    EXPECT_EQ(prompter.Messages(), QStringList{"All Done!"});
    const QStringList labels = Labels(workflow->Dialog());
    // At the end the burn row shows 1/1 and 100 percent, the clock has stopped and the run number
    // is 1.
    EXPECT_EQ(labels, (QStringList{"Make Menu... Done", "Make Album 1... Done", "Make DVD Folder... Done",
                                   "Burn DVD Disk 1/1 ... Done"}));
    EXPECT_EQ(workflow->Dialog().Rows().back().percent, 100);
    EXPECT_FALSE(workflow->Dialog().ClockRunning());
    EXPECT_EQ(production.DVDNumber, 1);

    // The burn made its own image and removed it; a run without "Save ISO
    // file" leaves no image, not even an empty one.
    EXPECT_EQ(QDir(WorkFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              (QStringList{"DVD1"}));
    // lsdvd reads the pseudo-disc file, and finding title 01 shows the burned disc holds the
    // folder this run made.
    const ToolResult lsdvd = RunProgram({"lsdvd", disc});
    ASSERT_TRUE(lsdvd.ok()) << lsdvd.describe().toStdString();
    EXPECT_TRUE(lsdvd.output.contains("Title: 01")) << "the disc holds the folder just made";
    // After the end, CancelRun closes at once, and the phase goes back to None.
    EXPECT_TRUE(workflow->CancelRun());
    EXPECT_EQ(workflow->Phase(), RunPhase::None);
}

TEST_F(ExportWorkflowTest, MakeDvdFolderRunsCountOnAndLeaveAnImageOnlyWhenAskedFor) {
    // The next number is 5, but DVD5.iso exists, and 6 is skipped because the folder DVD6 exists,
    // so the first run makes DVD7 and the second makes DVD8.
    production.DVDNumber = 4;
    // What earlier runs or the user left: an image without its folder, and a folder.
    const QByteArray olderImage = WriteOlderFile(WorkFolder() + "/DVD5.iso");
    ASSERT_TRUE(QDir(WorkFolder()).mkdir("DVD6"));
    const QByteArray olderNote = WriteOlderFile(WorkFolder() + "/DVD6/note.bin");
    ExportChoices choices{.type = ExportType::MakeDvdFolder, .saveIsoFile = false};
    QStringList opened;
    // The hook records the folder it is given instead of opening one.
    workflow->OpenFolder = [&](const QString& folder) { opened.append(folder); };
    ASSERT_TRUE(workflow->Start(choices));
    EXPECT_EQ(Labels(workflow->Dialog()), (QStringList{"Make Menu", "Make Album 1", "Make DVD Folder"}));
    ASSERT_TRUE(WaitForRunEnd());
    ASSERT_EQ(workflow->Phase(), RunPhase::Succeeded) << prompter.Messages().join('\n').toStdString();
    // The hook fires once when the run starts and once when it ends.
    EXPECT_EQ(runChanges, 2) << "the run's start and end";
    EXPECT_TRUE(QFileInfo(WorkFolder() + "/DVD7/VIDEO_TS").isDir());
    EXPECT_FALSE(QFileInfo::exists(WorkFolder() + "/DVD7.iso")) << "no empty image without the option";
    // Closes the ended run so that the next Start begins a new one.
    ASSERT_TRUE(workflow->CancelRun());

    choices.saveIsoFile = true;
    // The prompter presses the end message's action button, which hands OpenFolder the absolute
    // work folder rather than the DVD folder.
    prompter.pressAction = true; // "Open Folder"
    ASSERT_TRUE(workflow->Start(choices));
    ASSERT_TRUE(WaitForRunEnd());
    ASSERT_EQ(workflow->Phase(), RunPhase::Succeeded) << prompter.Messages().join('\n').toStdString();
    EXPECT_EQ(production.DVDNumber, 8);
    EXPECT_TRUE(QFileInfo(WorkFolder() + "/DVD8/VIDEO_TS").isDir());
    // With Save ISO file on, the image is kept and is not empty.
    EXPECT_GT(QFileInfo(WorkFolder() + "/DVD8.iso").size(), 0);
    EXPECT_FALSE(QFileInfo::exists(WorkFolder() + "/DVD5")) << "a number whose image exists is skipped";
    EXPECT_TRUE(ReadAll(WorkFolder() + "/DVD5.iso") == olderImage) << "the older image is kept byte for byte";
    EXPECT_EQ(QDir(WorkFolder() + "/DVD6").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"note.bin"});
    EXPECT_TRUE(ReadAll(WorkFolder() + "/DVD6/note.bin") == olderNote);
    EXPECT_FALSE(QFileInfo::exists(WorkFolder() + "/DVD6.iso"));
    // The end says where the result is, and its button opens the folder.
    EXPECT_EQ(prompter.Messages(), (QStringList{"All Done!\n\nDVD folder: " + WorkFolder() + "/DVD7",
                                                "All Done!\n\nDVD folder: " + WorkFolder() +
                                                    "/DVD8\nISO image: " + WorkFolder() + "/DVD8.iso"}));
    EXPECT_EQ(prompter.ShownPrompts().back().icon, Prompter::Icon::Information);
    EXPECT_EQ(opened, QStringList{QFileInfo(WorkFolder()).absoluteFilePath()});
    EXPECT_TRUE(tools.Calls("xorrecord").isEmpty()) << "no drive is asked";
}

TEST_F(ExportWorkflowTest, CancellingAFolderRunRemovesTheFolder) {
    // DVD1.iso is taken, so the run is numbered 2. Start already creates DVD2.iso, so the image's
    // name is taken from the start and not only at the end.
    SetAlbumPhotos(30);
    const QByteArray olderImage = WriteOlderFile(WorkFolder() + "/DVD1.iso");
    ExportChoices choices{.type = ExportType::MakeDvdFolder};
    ASSERT_TRUE(workflow->Start(choices));
    EXPECT_EQ(runChanges, 1) << "the window hears of the start (Undo goes off)";
    const QString folder = WorkFolder() + "/DVD2";
    ASSERT_TRUE(QFileInfo(folder + ".iso").isFile());
    ASSERT_TRUE(WaitForAlbumProgress(1));
    // "No" leaves the run going: production stays busy and the clock keeps running.
    prompter.Script({"No"});
    EXPECT_FALSE(workflow->CancelRun()) << "No keeps the run going";
    EXPECT_TRUE(production.Busy);
    EXPECT_TRUE(workflow->Dialog().ClockRunning());
    prompter.Script({"Yes"});
    // "Yes" starts the cancel but does not close the dialog, which shows the wait cursor until the
    // run's end has been handled.
    EXPECT_FALSE(workflow->CancelRun()) << "the dialog waits for the run's end";
    EXPECT_TRUE(workflow->Dialog().WaitCursor());
    EXPECT_FALSE(workflow->CancelRun()) << "a second close while cancelling asks nothing";
    // The end hook fires once; there are still only two prompts, so the second close asked
    // nothing.
    ASSERT_TRUE(queue.DrainUntil([&] { return cancelsEnded == 1; }, 60s));
    EXPECT_FALSE(production.Busy);
    EXPECT_EQ(runChanges, 2) << "and of the cancelled run's end";
    EXPECT_FALSE(workflow->Cancelling());
    EXPECT_FALSE(workflow->Dialog().WaitCursor());
    ASSERT_EQ(prompter.ShownPrompts().size(), 2u);
    for (const ScriptedPrompter::Shown& shown : prompter.ShownPrompts()) {
        EXPECT_EQ(shown.kind, "question");
        EXPECT_EQ(shown.text, "Do you want to cancel?");
        EXPECT_EQ(shown.title, "Note");
    }
    // Both the DVD2 folder and DVD2.iso are removed, while the older DVD1.iso keeps its bytes.
    EXPECT_EQ(QDir(WorkFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"DVD1.iso"})
        << "neither the run's folder nor its image is left";
    EXPECT_TRUE(ReadAll(WorkFolder() + "/DVD1.iso") == olderImage);
    EXPECT_EQ(workflow->Dialog().CloseCaption(), "Close");
    EXPECT_FALSE(workflow->Dialog().ClockRunning());
    EXPECT_FALSE(workflow->Dialog().WaitCursor());
    queue.Drain();
    EXPECT_TRUE(prompter.Messages().isEmpty()) << "a cancelled run shows no end message";
    // The cancelled run keeps its number 2, so the next run is numbered 3.
    EXPECT_EQ(production.DVDNumber, 2);

    // The window closes during a run: the workflow goes with it, and so does the run's output.
    ASSERT_TRUE(workflow->Start(choices));
    ASSERT_TRUE(QFileInfo(WorkFolder() + "/DVD3.iso").isFile());
    ASSERT_TRUE(WaitForAlbumProgress(1));
    workflow.reset();
    EXPECT_FALSE(production.Busy);
    EXPECT_EQ(QDir(WorkFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"DVD1.iso"});
}

TEST_F(ExportWorkflowTest, CancellingAnMpegRunDeletesNothing) {
    // The album is made straight into the Mpeg output folder, and cancelling must keep both what
    // the user had there and the partly written album file. The DVD folder of an earlier run must
    // stay on disk and stay recorded in the project.
    SetAlbumPhotos(30);
    const QString output = files.filePath("mpeg out");
    ASSERT_TRUE(QDir().mkpath(output));
    Touch(output + "/keep.txt");
    // The DVD folder of an earlier run.
    production.DVDFolder = WorkFolder() + "/DVD3";
    ASSERT_TRUE(QDir().mkpath(production.DVDFolder + "/VIDEO_TS"));
    ExportChoices choices{.type = ExportType::MakeMpegFiles, .mpegOutputFolder = output};
    ASSERT_TRUE(workflow->Start(choices));
    EXPECT_EQ(Labels(workflow->Dialog()), QStringList{"Make Album 1"});
    EXPECT_EQ(production.Albums[0].OutputFile, output + "/album0.mpg");
    ASSERT_TRUE(WaitForAlbumProgress(0));
    ASSERT_TRUE(CancelAndWaitForTheEnd());
    EXPECT_TRUE(QFile::exists(output + "/keep.txt"));
    EXPECT_TRUE(QFile::exists(output + "/album0.mpg"));
    EXPECT_TRUE(QFileInfo(WorkFolder() + "/DVD3/VIDEO_TS").isDir());
    EXPECT_EQ(production.DVDFolder, WorkFolder() + "/DVD3");
}

TEST_F(ExportWorkflowTest, DiscRefusedAfterProductionKeepsTheFolderAndTheRunOpen) {
    // The first -atip, at Start, sees a DVD+RW. The recorder is then switched to the no-disc
    // fixture while production runs, so the second -atip, after production, refuses the disc.
    tools.SetRecorder({{"-atip", "atip-dvd+rw.txt"}});
    burner.SetDevices({"/dev/sr0"});
    ExportChoices choices;
    ASSERT_TRUE(workflow->Start(choices));
    // The disc is taken out while production works.
    tools.SetRecorder({{"-atip", "atip-no-disc.txt"}});
    ASSERT_TRUE(WaitForRunEnd());
    // Stalled keeps the finished DVD1 folder and shows only the disc message. CancelRun then
    // closes without asking, leaving the prompt count at 1.
    EXPECT_EQ(workflow->Phase(), RunPhase::Stalled);
    EXPECT_EQ(prompter.Messages(), QStringList{"Please insert a blank DVD disc."});
    EXPECT_TRUE(QFileInfo(WorkFolder() + "/DVD1/VIDEO_TS").isDir());
    EXPECT_EQ(Joined(tools.Calls("xorrecord")), (QStringList{"dev=/dev/sr0 -atip", "dev=/dev/sr0 -atip"}));
    EXPECT_TRUE(workflow->CancelRun()) << "nothing works any more: the dialog closes without a question";
    EXPECT_EQ(prompter.ShownPrompts().size(), 1u);
    EXPECT_TRUE(QFileInfo(WorkFolder() + "/DVD1/VIDEO_TS").isDir());
}

TEST_F(ExportWorkflowTest, FailedProductionShowsItsReasonInsteadOfAllDone) {
    QTemporaryDir broken;
    // The only tool in this folder is a spumux script that writes one line to stderr and exits
    // with status 1. The run ends as Failed, its message carries that line, and DVD2 with its
    // image is removed.
    WriteExecutable(broken.filePath("spumux"),
                    "#!/bin/sh\necho 'ERR: subpicture press on fire' >&2\nexit 1\n");
    production.ToolFolder = broken.path();
    const QByteArray olderImage = WriteOlderFile(WorkFolder() + "/DVD1.iso");
    ExportChoices choices{.type = ExportType::MakeDvdFolder};
    ASSERT_TRUE(workflow->Start(choices));
    ASSERT_TRUE(WaitForRunEnd());
    EXPECT_EQ(workflow->Phase(), RunPhase::Failed);
    EXPECT_EQ(QDir(WorkFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"DVD1.iso"})
        << "neither DVD2 nor DVD2.iso of the failed run is left";
    EXPECT_TRUE(ReadAll(WorkFolder() + "/DVD1.iso") == olderImage);
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].contains("subpicture press on fire"))
        << prompter.Messages()[0].toStdString();
    EXPECT_EQ(prompter.ShownPrompts()[0].title, "Note");
    EXPECT_EQ(workflow->Dialog().CloseCaption(), "Close");
    EXPECT_TRUE(workflow->Dialog().WorkFolderEnabled());
}

TEST_F(ExportWorkflowTest, CancellingABurnEndsTheRecorder) {
    const QString started = files.filePath("writing");
    // The fake recorder answers -atip from the DVD+RW fixture. For -dao it touches "writing",
    // sleeps 300 seconds and then touches "writing to the end", so that second file exists only if
    // the recorder is allowed to finish.
    WriteExecutable(tools.Path("xorrecord"),
                    "#!/bin/sh\ncase \"$*\" in\n  *-atip*) cat " + ShellQuoted(Fixture("atip-dvd+rw.txt")) +
                        ";;\n  *-dao*) touch " + ShellQuoted(started) + "; sleep 300; touch " +
                        ShellQuoted(started + " to the end") + ";;\nesac\nexit 0\n");
    burner.SetDevices({"/dev/sr0"});
    const QString image = files.filePath("disc.iso");
    WriteOlderFile(image);
    ExportChoices choices{.type = ExportType::BurnFolderOrIso, .sourceIsIso = true, .source = image};
    ASSERT_TRUE(workflow->Start(choices));
    // Cancelling only after "writing" exists makes sure the write has started.
    ASSERT_TRUE(queue.DrainUntil([&] { return QFile::exists(started); }, 30s));
    ASSERT_TRUE(CancelAndWaitForTheEnd());
    EXPECT_FALSE(QFile::exists(started + " to the end")) << "the recorder was ended, not waited for";
    queue.Drain();
    // The cancel question is the only prompt, so a cancelled burn shows no end message. The source
    // image stays, and the phase is None once the dialog has closed.
    ASSERT_EQ(prompter.ShownPrompts().size(), 1u);
    EXPECT_EQ(prompter.ShownPrompts()[0].text, "Do you want to cancel?");
    EXPECT_TRUE(QFile::exists(image)) << "the source is never removed";
    EXPECT_EQ(workflow->Phase(), RunPhase::None);
}

// DVD runs follow the disc plan: the usual rate for a project that fits, a
// lower one for a long project, and no run at all, with the minutes to remove,
// for one too long even at the lowest rate. Mpeg files keep the usual rate.
TEST_F(ExportWorkflowTest, DiscPlanSetsTheRunsRateOrRefusesIt) {
    // Each photo lasts 8 + 2 = 10 seconds, so an hour takes 360 photos: 6 hours is 2160 photos,
    // which is refused, and 3 hours is 1080 photos, which is accepted at a lower rate.
    tools.SetRecorder({{"-atip", "atip-dvd+rw.txt"}});
    burner.SetDevices({"/dev/sr0"});
    // All the photos reuse the one flat photo the fixture made.
    const QString photo = production.Albums[0].Slide(0).Path;
    const auto setHours = [&](int hours) {
        production.SetDurations(8, 2); // 10 seconds a photo
        production.Albums[0].ClearContents();
        for (int i = 0; i < hours * 360; ++i)
            production.Albums[0].AddPhoto(photo, 1);
    };
    const int usual = DiscPlan::DefaultVideoBitRate(false);

    setHours(6);
    // Both DVD types are refused with the planner's own refusal message, before anything is made
    // or numbered.
    for (const ExportType type : {ExportType::BurnVideoDvd, ExportType::MakeDvdFolder}) {
        ScriptedPrompter refused;
        ExportWorkflow caseWorkflow(production, burner, refused, queue.Poster());
        ExportChoices choices{.type = type};
        EXPECT_FALSE(caseWorkflow.Start(choices));
        ASSERT_EQ(refused.ShownPrompts().size(), 1u);
        EXPECT_EQ(refused.ShownPrompts()[0].text, DiscPlanner::Plan(production).RefusalMessage());
        EXPECT_TRUE(refused.ShownPrompts()[0].text.contains("remove at least"));
        EXPECT_EQ(refused.ShownPrompts()[0].title, "Note");
        EXPECT_FALSE(production.Busy);
    }
    EXPECT_TRUE(QDir(WorkFolder()).isEmpty()) << "nothing was made";
    EXPECT_EQ(production.DVDNumber, 0);

    setHours(3);
    ExportChoices folder{.type = ExportType::MakeDvdFolder};
    ASSERT_TRUE(workflow->Start(folder));
    // The 3-hour project gets the planner's rate, which is below the usual one and not below the
    // floor.
    EXPECT_EQ(production.VideoBitRate, DiscPlanner::Plan(production).VideoBitRate());
    EXPECT_LT(production.VideoBitRate, usual);
    EXPECT_GE(production.VideoBitRate, DiscPlan::kFloorVideoBitRate);
    workflow.reset(); // cancels the run
    workflow.emplace(production, burner, prompter, queue.Poster());

    const QString mpegFolder = files.filePath("mpeg");
    ASSERT_TRUE(QDir().mkpath(mpegFolder));
    ExportChoices mpeg{.type = ExportType::MakeMpegFiles, .mpegOutputFolder = mpegFolder};
    ASSERT_TRUE(workflow->Start(mpeg));
    // An Mpeg run sets the rate to 0 and does not take one from the plan.
    EXPECT_EQ(production.VideoBitRate, 0) << "Mpeg files keep the usual rate";
    workflow.reset();
    workflow.emplace(production, burner, prompter, queue.Poster());

    production.SetWorkFolder(WorkFolder());
    SetAlbumPhotos(1);
    production.SetDurations(1, 1);
    // Back to one short photo, the folder run gets the usual rate and finishes.
    ASSERT_TRUE(workflow->Start(folder));
    EXPECT_EQ(production.VideoBitRate, usual);
    ASSERT_TRUE(WaitForRunEnd());
    EXPECT_EQ(workflow->Phase(), RunPhase::Succeeded);
}

// Photos that cannot be read are left out of the videos; after "All Done!"
// the user reads which, the first ten by file name.
TEST_F(ExportWorkflowTest, PhotosAndMusicLeftOutOfTheVideosAreNamedAfterTheRun) {
    // The song file holds only a short text, and the twelve photos alternate between empty files
    // and a few bytes. The album also still holds the one good photo from the fixture.
    TSlideLists& album = production.Albums[0];
    const QString song = files.filePath("broken song.mp3");
    QFile songFile(song);
    ASSERT_TRUE(songFile.open(QIODevice::WriteOnly));
    songFile.write("ID3 but nothing after it");
    songFile.close();
    album.Musics = {song};
    production.AudioLoop = true;
    QStringList unreadable;
    for (int i = 0; i < 12; ++i) {
        unreadable.append(QString("damaged %1.jpg").arg(i));
        QFile file(files.filePath(unreadable.back()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(i % 2 ? QByteArray("\xFF\xD8\xFF\xE0 cut short") : QByteArray());
        file.close();
        album.AddPhoto(files.filePath(unreadable.back()), 1);
    }
    const QString output = files.filePath("mpeg");
    ASSERT_TRUE(QDir().mkpath(output));
    ExportChoices choices{.type = ExportType::MakeMpegFiles, .mpegOutputFolder = output};
    ASSERT_TRUE(workflow->Start(choices));
    ASSERT_TRUE(WaitForRunEnd());
    EXPECT_EQ(workflow->Phase(), RunPhase::Succeeded);
    const QStringList shown = prompter.Messages();
    // Three messages come in order: the end with the output folder, the music that was left out,
    // and the photos that were left out.
    ASSERT_EQ(shown.size(), 3) << shown.join("\n---\n").toStdString();
    EXPECT_EQ(shown[0], "All Done!\n\nAlbum files in: " + output);
    EXPECT_TRUE(shown[1].startsWith(
        "1 music files could not be decoded and were left out of the videos:\n\"" + song + "\": "))
        << shown[1].toStdString();
    // Only ten photos are named, in the order they were added, and the rest is counted: 12 - 10
    // gives "... and 2 more".
    EXPECT_EQ(shown[2], "12 photos could not be read and were left out of the videos:\n" +
                            unreadable.mid(0, 10).join('\n') + "\n... and 2 more");
}

// "Make HD Video File": one row per album, the MP4 appears complete under its
// own name, a second run refuses to overwrite it, and a cancelled run leaves
// no file of its own.
TEST_F(ExportWorkflowTest, HdVideoRunMakesItsFilesAndACancelLeavesNone) {
    // An HD run at 1280x720 has one row per album and writes album1.mp4 beside the user's file.
    // The album's DVD path, album0.mpg in the work folder, stays as it was.
    const QString output = files.filePath("hd out");
    ASSERT_TRUE(QDir().mkpath(output));
    Touch(output + "/keep.txt");
    ExportChoices choices{.type = ExportType::MakeHdVideo, .hdOutputFolder = output, .hdSize = {1280, 720}};
    ASSERT_TRUE(workflow->Start(choices));
    EXPECT_EQ(Labels(workflow->Dialog()), QStringList{"Make Album 1"});
    ASSERT_TRUE(WaitForRunEnd());
    EXPECT_EQ(workflow->Phase(), RunPhase::Succeeded);
    EXPECT_EQ(QDir(output).entryList(QDir::Files), (QStringList{"album1.mp4", "keep.txt"}));
    EXPECT_EQ(production.Albums[0].OutputFile, WorkFolder() + "/album0.mpg") << "the DVD's paths stay";

    const QByteArray made = ReadAll(output + "/album1.mp4");
    // A second run into the same folder is refused by name, and the existing MP4 keeps its bytes.
    EXPECT_FALSE(workflow->Start(choices));
    ASSERT_FALSE(prompter.Messages().isEmpty());
    EXPECT_EQ(prompter.Messages().back(), "\"" + output +
                                              "/album1.mp4\" already exists and is not overwritten. Please "
                                              "choose another output folder.");
    EXPECT_EQ(ReadAll(output + "/album1.mp4"), made);

    // Thirty photos keep the album busy long enough to cancel, and a new, empty folder must stay
    // empty after the cancel.
    SetAlbumPhotos(30);
    choices.hdOutputFolder = files.filePath("hd cancelled");
    ASSERT_TRUE(QDir().mkpath(choices.hdOutputFolder));
    ASSERT_TRUE(workflow->Start(choices));
    ASSERT_TRUE(WaitForAlbumProgress(0));
    ASSERT_TRUE(CancelAndWaitForTheEnd());
    EXPECT_FALSE(production.Busy);
    EXPECT_TRUE(QDir(choices.hdOutputFolder).isEmpty()) << "no partial video is left";
}
