// Faults of the tool chain and of the file system during an export, through
// the real production thread, burner and export workflow. The tools are the
// real ones in a tool folder of this test, with the recorder writing to a file
// pseudo-drive; a fault replaces one of them by a script, or takes the file
// system away under the run. Whatever happens, the run ends with its reason
// shown, takes back what it made, leaves what was there before and the
// project file as they were, and the next run works.
#include "burn/FakeTools.h"
#include "burn/TCDDVDBurner.h"
#include "core/ProjectFile.h"
#include "core/VideoFormat.h"
#include "production/DvdStages.h"
#include "production/TDovodAZI.h"
#include "support/FlatPhoto.h"
#include "support/FolderSnapshot.h"
#include "support/PostQueue.h"
#include "support/RunProgram.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include "workflow/ExportWorkflow.h"
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using namespace std::chrono_literals;

// A folder the file system refuses to change, also for root: marked immutable.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const QString& folder) : folder_(folder) {
        marked_ = RunProgram({"chattr", "+i", folder_}).ok();
    }
    ~ImmutableFolder() {
        if (marked_) RunProgram({"chattr", "-i", folder_});
    }
    bool Marked() const { return marked_; }

private:
    QString folder_;
    bool marked_ = false;
};

// A small file system of its own (a size-limited tmpfs), unmounted at the end.
class SmallFileSystem {
public:
    SmallFileSystem(const QString& folder, const QString& size) : folder_(folder) {
        QDir().mkpath(folder_);
        mounted_ = RunProgram({"mount", "-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder_}).ok();
    }
    ~SmallFileSystem() {
        if (mounted_) RunProgram({"umount", folder_});
    }
    bool Mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

enum class Ending {
    Failed,    // the run ends by itself, its reason shown
    Cancelled, // the tool hangs until the user cancels
    Refused,   // Start refuses the run with its reason
};

// Where the run is pointed at instead of the usual work folder.
enum class Place { WorkFolder, ImmutableWorkFolder, FullWorkFolder, ImmutableMpegFolder };

struct FaultCase {
    const char* name;
    QString tool;  // the tool replaced, as named in the tool folder; empty: none
    QString match; // the stand-in faults only when its arguments contain this
    // What the stand-in does in the tool's place (%MARKER% is a file it may
    // touch, %WORK% the work folder); a null string: the tool is missing.
    QString fault;
    Ending ending;
    QString shown; // part of the message shown at the end
    Place place = Place::WorkFolder;
    bool burnAfterProduction = false; // the DVD folder was made and stays, the burn failed
};

const QString kExitStatus = "echo 'fault: the stand-in gives up' >&2; exit 3";
const QString kKilled = "kill -KILL $$";
const QString kHangs = "touch %MARKER%; exec sleep 300";
const QString kWritesNothing = "exit 0";
// What dvdauthor and spumux print around a failure: a banner first, progress, then the error.
const QString kFailsAfterBanner =
    "printf 'DVDAuthor::dvdauthor, version 0.7.2.\\nBuild options: gnugetopt iconv\\n"
    "Send bug reports to <dvdauthor-users@lists.sourceforge.net>\\n\\nINFO: default video format is NTSC\\n"
    "ERR:  2 opening input video file -- No such file or directory\\n' >&2; exit 1";

const FaultCase kFaults[] = {
    {"spumux missing", "spumux", "", QString(), Ending::Failed, "spumux could not be started"},
    {"spumux exit status", "spumux", "", kExitStatus, Ending::Failed, "the stand-in gives up"},
    {"spumux killed", "spumux", "", kKilled, Ending::Failed, "spumux was ended by signal 9"},
    {"spumux hangs", "spumux", "", kHangs, Ending::Cancelled, ""},
    {"spumux writes nothing", "spumux", "", kWritesNothing, Ending::Failed, "spumux wrote nothing"},
    {"dvdauthor missing", "dvdauthor", "", QString(), Ending::Failed, "dvdauthor could not be started"},
    {"dvdauthor exit status", "dvdauthor", "", kExitStatus, Ending::Failed, "the stand-in gives up"},
    {"dvdauthor killed", "dvdauthor", "", kKilled, Ending::Failed, "dvdauthor was ended by signal 9"},
    {"dvdauthor hangs", "dvdauthor", "", kHangs, Ending::Cancelled, ""},
    {"dvdauthor writes nothing", "dvdauthor", "", kWritesNothing, Ending::Failed, "dvdauthor wrote nothing"},
    {"dvdauthor fails after its banner", "dvdauthor", "", kFailsAfterBanner, Ending::Failed,
     "dvdauthor exited with status 1:\nERR:  2 opening input video file -- No such file or directory"},
    {"spumux fails after its banner", "spumux", "", kFailsAfterBanner, Ending::Failed,
     "spumux exited with status 1:\nERR:  2 opening input video file"},
    {"mkisofs missing", "genisoimage", "", QString(), Ending::Failed, "genisoimage could not be started"},
    {"mkisofs exit status", "genisoimage", "", kExitStatus, Ending::Failed, "the stand-in gives up"},
    {"mkisofs killed", "genisoimage", "", kKilled, Ending::Failed, "genisoimage was ended by signal 9"},
    {"mkisofs hangs", "genisoimage", "", kHangs, Ending::Cancelled, ""},
    {"mkisofs writes nothing", "genisoimage", "", kWritesNothing, Ending::Failed,
     "genisoimage wrote nothing"},
    {"recorder missing", "xorrecord", "", QString(), Ending::Refused, "Please insert a blank DVD disc."},
    {"recorder exit status", "xorrecord", "-dao", kExitStatus, Ending::Failed, "the stand-in gives up",
     Place::WorkFolder, true},
    {"recorder killed", "xorrecord", "-dao", kKilled, Ending::Failed, "was ended by signal 9",
     Place::WorkFolder, true},
    {"recorder hangs", "xorrecord", "-dao", kHangs, Ending::Cancelled, "", Place::WorkFolder, true},
    {"recorder writes nothing", "xorrecord", "-dao", kWritesNothing, Ending::Failed,
     "The disc was not burned.\nxorrecord reported nothing", Place::WorkFolder, true},
    {"output folder without write permission", "", "", "", Ending::Refused, "Can't create the output folder",
     Place::ImmutableWorkFolder},
    {"Mpeg output folder without write permission", "", "", "", Ending::Failed, "could not be encoded",
     Place::ImmutableMpegFolder},
    {"full disk", "", "", "", Ending::Failed, "No space left on device", Place::FullWorkFolder},
    // Last: the next run must make the work folder again.
    {"work folder deleted during the run", "dvdauthor", "", "rm -rf %WORK%; exec %REAL% \"$@\"",
     Ending::Failed, "dvdauthor"},
};

class ToolFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"spumux", "dvdauthor", "genisoimage", "xorrecord"})
            RestoreTool(tool);
        production.ToolFolder = tools.path();
        production.FrameRate = 30;
        production.SetDurations(1, 1);
        ASSERT_TRUE(QDir().mkpath(WorkFolder()));
        production.SetWorkFolder(WorkFolder());
        production.DVDNumber = 0;
        const QString menuMusic = files.filePath("menu music.wav");
        ASSERT_TRUE(WriteToneWav(menuMusic, 2.0));
        production.MenuAudios = {menuMusic};
        production.MenuImage = WriteFlatPhoto(files.filePath("menu back.png"), {160, 120}, Qt::darkBlue);
        production.Albums[0].AddPhoto(WriteFlatPhoto(files.filePath("photo.png"), {160, 120}, Qt::darkGreen),
                                      1);
        production.Albums[0].Musics.clear();
        burner.SetExe(tools.filePath("xorrecord"), tools.filePath("genisoimage"));
        burner.SetDevices({"stdio:" + files.filePath("disc file.img")});
        QString error;
        ASSERT_TRUE(ProjectFile::Save(production, ProjectPath(), nullptr, &error)) << error.toStdString();
    }

    QString WorkFolder() const { return files.filePath("work folder"); }
    QString ProjectPath() const { return files.filePath("project.ids"); }
    QString Marker() const { return files.filePath("the tool runs"); }
    static QString RealTool(const QString& name) { return QStandardPaths::findExecutable(name); }

    void RestoreTool(const QString& name) {
        QFile::remove(tools.filePath(name));
        ASSERT_TRUE(QFile::link(RealTool(name), tools.filePath(name))) << name.toStdString();
    }
    // Puts the stand-in of `c` in place of its tool.
    void BreakTool(const FaultCase& c) {
        QFile::remove(tools.filePath(c.tool));
        if (c.fault.isNull()) return;
        QString fault = c.fault;
        fault.replace("%MARKER%", ShellQuoted(Marker()))
            .replace("%WORK%", ShellQuoted(WorkFolder()))
            .replace("%REAL%", ShellQuoted(RealTool(c.tool)));
        WriteExecutable(tools.filePath(c.tool), "#!/bin/sh\ncase \"$*\" in\n  *" + ShellQuoted(c.match) +
                                                    "*) " + fault + ";;\nesac\nexec " +
                                                    ShellQuoted(RealTool(c.tool)) + " \"$@\"\n");
    }
    bool WaitForRunEnd(ExportWorkflow& workflow) {
        return queue.DrainUntil(
            [&] {
                const RunPhase phase = workflow.Phase();
                return (phase == RunPhase::Succeeded || phase == RunPhase::Failed) && !production.Busy;
            },
            120s);
    }
    // Runs `choices` to the end `c` expects, in a workflow of its own; the
    // message shown at the end, if any.
    static QStringList RowLabels(ExportWorkflow& workflow) {
        QStringList labels;
        for (const ProgressRow& row : workflow.Dialog().Rows())
            labels.append(row.label);
        return labels;
    }
    // A run that ended early: the stage that was working says how it ended,
    // every stage before it is done, and none after it.
    static void ExpectUnfinishedStageShown(const QStringList& rows, const QString& ending) {
        qsizetype stage = 0;
        while (stage < rows.size() && rows[stage].endsWith("Done"))
            ++stage;
        ASSERT_LT(stage, rows.size()) << "every row says Done: " << rows.join(" | ").toStdString();
        EXPECT_TRUE(rows[stage].endsWith(ending)) << rows.join(" | ").toStdString();
        for (qsizetype later = stage + 1; later < rows.size(); ++later)
            EXPECT_FALSE(rows[later].contains("...")) << rows.join(" | ").toStdString();
    }

    QString RunToItsEnd(const FaultCase& c, ExportChoices choices) {
        QFile::remove(Marker());
        rowsShown.clear();
        ScriptedPrompter prompter;
        ExportWorkflow workflow(production, burner, prompter, queue.Poster());
        const bool started = workflow.Start(choices);
        if (c.ending == Ending::Refused) {
            EXPECT_FALSE(started);
            return prompter.Messages().value(0);
        }
        EXPECT_TRUE(started) << prompter.Messages().join('\n').toStdString();
        if (!started) return {};
        if (c.ending == Ending::Cancelled) {
            EXPECT_TRUE(queue.DrainUntil([&] { return QFile::exists(Marker()); }, 120s));
            prompter.Script({"Yes"});
            bool ended = false;
            workflow.OnCancelEnded = [&] { ended = true; };
            EXPECT_FALSE(workflow.CancelRun()) << "the dialog stays until the run's end";
            EXPECT_TRUE(queue.DrainUntil([&] { return ended; }, 120s));
            queue.Drain();
            EXPECT_EQ(workflow.Phase(), RunPhase::None);
            EXPECT_TRUE(prompter.Messages().isEmpty()) << "a cancelled run shows no end message";
            rowsShown = RowLabels(workflow);
            return {};
        }
        EXPECT_TRUE(WaitForRunEnd(workflow));
        EXPECT_EQ(workflow.Phase(), RunPhase::Failed) << prompter.Messages().join('\n').toStdString();
        EXPECT_EQ(prompter.Messages().size(), 1);
        rowsShown = RowLabels(workflow);
        EXPECT_TRUE(workflow.CancelRun()) << "the dialog closes without a question";
        return prompter.Messages().value(0);
    }

    QStringList rowsShown; // the export dialog's rows at the end of the last run
    TempEnvironment env;
    QTemporaryDir tools;
    QTemporaryDir files;
    TDovodAZI production;
    TCDDVDBurner burner;
    PostQueue queue;
};

} // namespace

TEST_F(ToolFaultTest, EveryFaultEndsTheRunWithItsReasonAndTakesBackWhatTheRunMade) {
    // What the user had before: an image of an earlier run in the work folder.
    QFile older(WorkFolder() + "/DVD1.iso");
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("an image of an earlier run");
    older.close();
    const QByteArray project = ReadAll(ProjectPath());
    const QString mpegFolder = files.filePath("mpeg out");
    ASSERT_TRUE(QDir().mkpath(mpegFolder));
    ASSERT_TRUE(QFile::copy(ProjectPath(), mpegFolder + "/keep.ids"));

    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(c.name);
        ExportChoices choices{.type = ExportType::BurnVideoDvd, .saveIsoFile = true};
        std::optional<ImmutableFolder> immutable;
        std::optional<SmallFileSystem> small;
        QString watched = WorkFolder();
        switch (c.place) {
        case Place::WorkFolder:
            break;
        case Place::ImmutableWorkFolder:
            immutable.emplace(WorkFolder());
            ASSERT_TRUE(immutable->Marked()) << "chattr +i does not work on this file system";
            break;
        case Place::ImmutableMpegFolder:
            choices = {.type = ExportType::MakeMpegFiles, .mpegOutputFolder = mpegFolder};
            watched = mpegFolder;
            immutable.emplace(mpegFolder);
            ASSERT_TRUE(immutable->Marked()) << "chattr +i does not work on this file system";
            break;
        case Place::FullWorkFolder:
            watched = files.filePath("small disk");
            small.emplace(watched, "300k");
            if (!small->Mounted()) {
                std::printf("[ NOTE ] %s: no tmpfs can be mounted here, the case is left out\n", c.name);
                continue;
            }
            production.SetWorkFolder(watched);
            break;
        }
        if (!c.tool.isEmpty()) BreakTool(c);
        const std::map<QString, QByteArray> before = Snapshot(watched);
        const int number = production.DVDNumber;

        const QString shown = RunToItsEnd(c, choices);

        EXPECT_TRUE(shown.contains(c.shown)) << "shown: " << shown.toStdString();
        EXPECT_FALSE(shown.contains("Send bug reports") || shown.contains("Build options"))
            << "a tool's banner is not its error: " << shown.toStdString();
        if (c.ending != Ending::Refused)
            ExpectUnfinishedStageShown(rowsShown, c.ending == Ending::Failed ? "Failed" : "Cancelled");
        EXPECT_FALSE(production.Busy);
        std::map<QString, QByteArray> after = Snapshot(watched);
        if (c.burnAfterProduction) {
            // The folder was made; only the burn failed. It stays, as a folder
            // the user can burn later, and nothing else does.
            const QString made = "DVD" + QString::number(number + 1);
            EXPECT_TRUE(QFileInfo(watched + "/" + made + "/VIDEO_TS/VIDEO_TS.IFO").isFile());
            DvdStages::DeleteFolder(watched + "/" + made);
            QFile::remove(watched + "/" + made + ".iso");
            after = Snapshot(watched);
        }
        if (c.place == Place::WorkFolder && c.fault.contains("%WORK%"))
            EXPECT_FALSE(QFileInfo::exists(WorkFolder())) << "the stand-in took the work folder away";
        else
            EXPECT_EQ(Names(after), Names(before)) << "what the run made is taken back, nothing else";
        EXPECT_TRUE(after == before || c.fault.contains("%WORK%")) << "files kept byte for byte";
        EXPECT_EQ(ReadAll(ProjectPath()), project) << "the project file is untouched";

        if (!c.tool.isEmpty()) RestoreTool(c.tool);
        if (c.place == Place::FullWorkFolder) production.SetWorkFolder(WorkFolder());
    }

    // The next run works, in a work folder made again.
    ScriptedPrompter prompter;
    ExportWorkflow workflow(production, burner, prompter, queue.Poster());
    ExportChoices choices{.type = ExportType::BurnVideoDvd, .saveIsoFile = true};
    ASSERT_TRUE(workflow.Start(choices)) << prompter.Messages().join('\n').toStdString();
    ASSERT_TRUE(WaitForRunEnd(workflow));
    EXPECT_EQ(workflow.Phase(), RunPhase::Succeeded) << prompter.Messages().join('\n').toStdString();
    EXPECT_EQ(prompter.Messages(), QStringList{"All Done!"});
    EXPECT_TRUE(QFileInfo(production.DVDFolder + "/VIDEO_TS/VIDEO_TS.IFO").isFile());
    EXPECT_GT(QFileInfo(production.ISOFile).size(), 0);
}
