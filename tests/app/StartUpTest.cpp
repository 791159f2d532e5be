/*
 * Drives the program's start through StartUp with a scripted prompter and checks when each part
 * takes effect: the start values, the settings file, a project named on the command line, and the
 * wizard. Each Start() builds a fresh TForm1 and StartUp. The wizard and desktop-tool hooks are
 * replaced so the test counts wizard openings and launches nothing. Projects are written into the
 * test environment as .ids files of flat-colour photos. Later tests cover hand-over from a second
 * start, the save question on close, closing during a production run, quit signals to the real
 * program, recovery copies after a crash, and window geometry between starts.
 */
#include "app/StartUp.h"
#include "AppTestEnvironment.h"
#include "app/SingleInstance.h"
#include "burn/DebugLog.h"
#include "core/AppPaths.h"
#include "core/ProjectFile.h"
#include "core/Settings.h"
#include "core/VideoFormat.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "ui/TForm1.h"
#include "workflow/AlbumCommands.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/PreviewPlayer.h"
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Compared whole against the shown prompts, so any change in the program's wording of the save
// question fails these tests.
const QString kSaveQuestion = "The project has changed.\nDo you want to save the changes?";

// The parent folder is made first so a settings file can be written before the program has made
// its folders; a failed ASSERT here returns only from this helper, not from the test.
void WriteText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A file that cannot be opened reads as empty, so a missing log and an empty log look the same to
// callers.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts the program's window as StartUp::Run does, with the scripted
// prompter for what the start and the close ask.
class StartUpTest : public ::testing::Test {
protected:
    // StartUp was built from *window, so it goes first and never outlives the window it was given.
    void TearDown() override {
        startUp.reset();
        window.reset();
    }

    // A caption changed as the menu page's caption dialog changes it: a step.
    void EditCaption(int album, const QString& caption) {
        // The change goes through the history, not into ThumbText directly, so it counts as an
        // unsaved change for the save question, HasChanges and the recovery copy.
        ProjectHistory& history = window->Workspace().History();
        // Starts from the album's current fields so the pushed command differs only in the
        // caption.
        AlbumFieldsCommand::Fields fields = AlbumFieldsCommand::FieldsOf(Production().Albums[size_t(album)]);
        fields.ThumbText = caption;
        ASSERT_TRUE(history.Push(AlbumFieldsCommand::Make(history, album, fields, "Edit Caption")));
    }

    // Any earlier window and StartUp go in the same order as in TearDown, which lets one test
    // start the program several times, as after a simulated crash.
    void Start(const QString& commandLineText = {}) {
        startUp.reset();
        window.reset();
        StartUp::PrepareFolders();
        window = std::make_unique<TForm1>();
        startUp = std::make_unique<StartUp>(*window, prompter);
        // The hook only counts, so no wizard dialog is shown; callers that check the count reset
        // it themselves.
        startUp->OpenWizard = [this] { ++wizardOpened; };
        startUp->StartDesktopTool = [](const QStringList&) {};
        // Start values and settings are applied before the window is shown, and the command-line
        // text is passed only after show; its project loads later, from the event loop.
        startUp->Prepare();
        window->show();
        startUp->OpenFromCommandLine(commandLineText);
    }
    // A project of `albums` albums with two photos each.
    QString WriteProject(const QString& name, int albums) {
        TProject project;
        // Each photo gets its own colour from its album and photo index, e.g. album 1 photo 1 gets
        // (60, 100, 40).
        for (int album = 0; album < albums; ++album)
            for (int photo = 0; photo < 2; ++photo)
                project.Albums[album].AddPhoto(
                    WriteFlatPhoto(env.File(QString("%1-%2-%3.png").arg(name).arg(album).arg(photo)),
                                   {320, 240}, QColor(60 * album, 100, 40 * photo)),
                    9);
        const QString path = env.File(name + ".ids");
        QString error;
        // EXPECT, not ASSERT, because this function returns a value; after a failed save the path
        // is still returned, and the caller's own checks fail.
        EXPECT_TRUE(ProjectFile::Save(project, path, nullptr, &error)) << error.toStdString();
        return path;
    }
    // Counts what the workspace's album list shows; tests compare it with
    // Production().AlbumCount() so the list and the production data are checked to agree.
    int Albums() const { return window->Workspace().AlbumList().EntryCount(); }
    TDovodAZI& Production() { return window->Production(); }

    // Declared before window and startUp, so the environment and the prompter are destroyed after
    // them.
    AppTestEnvironment env;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<StartUp> startUp;
    int wizardOpened = 0;
};

} // namespace

// CommandLineText quotes each argument and makes a relative path absolute against the current
// folder. NamedFile removes only the first and last character: with two quoted names, "\"/a.ids\"
// \"/b.ids\"" becomes "/a.ids\" \"/b.ids", inner quotes kept.
TEST(CommandLineTextTest, ArgumentsArriveQuotedAndLeaveWithoutTheirQuotes) {
    EXPECT_EQ(StartUp::CommandLineText({}), "");
    EXPECT_EQ(StartUp::CommandLineText({"/a b/c.ids"}), "\"/a b/c.ids\"");
    EXPECT_EQ(StartUp::CommandLineText({"c.ids"}), '"' + QDir::current().absoluteFilePath("c.ids") + '"');
    EXPECT_EQ(StartUp::NamedFile("\"/a b/c.ids\""), "/a b/c.ids");
    EXPECT_EQ(StartUp::NamedFile("/a/c.ids"), "a/c.id") << "an unquoted path loses its ends";
    EXPECT_EQ(StartUp::NamedFile("\"/a.ids\" \"/b.ids\""), "/a.ids\" \"/b.ids");
    EXPECT_EQ(StartUp::NamedFile(""), "");
}

TEST_F(StartUpTest, StartGivesTheStartValuesThenTheSettings) {
    // A log left by an earlier run must not survive the start.
    DebugLog::Append({"xorrecord --devices"}, {"old run"}, false);
    ASSERT_TRUE(QFile::exists(DebugLog::Path()));
    const QString work = env.File("my work");
    QDir().mkpath(work);
    // Every value here differs from its start value, so each check below shows that the setting
    // overrides it.
    WriteText(AppPaths::ConfigFile(), "[Settings]\nPhotoDuration=7\nTransDuration=1\nWorkFolder=" +
                                          work.toUtf8() + "\nVideoFormat=1\nShowWizard=0\n");
    Start();

    EXPECT_FALSE(ReadAll(DebugLog::Path()).contains("old run"));
    EXPECT_TRUE(QFileInfo(AppPaths::DefaultWorkFolder()).isDir());
    EXPECT_EQ(Production().MenuImage, AppPaths::MenuBackFolder() + "/01.jpg");
    EXPECT_TRUE(QFile::exists(Production().MenuImage));
    EXPECT_EQ(Production().MenuAudios, QStringList{AppPaths::DataFolder() + "/Music/m1.mp3"});
    EXPECT_EQ(Production().Albums[8].Musics, QStringList{AppPaths::DataFolder() + "/Music/a1.mp3"});
    // The tool folder comes from the test environment, not from the settings file.
    EXPECT_EQ(Production().ToolFolder, env.File("tools"));
    // The settings come after the start values and override them.
    EXPECT_EQ(Production().Albums[4].PhotoDuration, 7);
    EXPECT_EQ(Production().Albums[4].TransDuration, 1);
    EXPECT_TRUE(Production().Format.IsPal());
    EXPECT_EQ(Production().FrameRate, 25);
    EXPECT_EQ(Production().WorkFolder, work);
    EXPECT_EQ(Production().Albums[0].OutputFile, work + "/album0.mpg");
    // The desktop entry and MIME package are written into the environment's data folder during the
    // start, even with no project given.
    EXPECT_TRUE(QFile::exists(env.File("data/applications/quendra-dvd-slideshow.desktop")));
    EXPECT_TRUE(QFile::exists(env.File("data/mime/packages/quendra-dvd-slideshow.xml")));
    EXPECT_TRUE(prompter.ShownPrompts().empty());
    // With no project open, the title keeps the trailing space after the program's name.
    EXPECT_EQ(window->windowTitle(), "Quendra DVD Slideshow ");
}

// A 16:9 settings file: the start layout of the menu is made again for the
// wide frame; an unknown aspect is named and the program starts in 4:3.
TEST_F(StartUpTest, SixteenNineSettingsLayTheMenuOutWideAndAnUnknownAspectIsNamed) {
    WriteText(AppPaths::ConfigFile(),
              "[Settings]\nPhotoDuration=3\nTransDuration=1\nShowWizard=0\nAspect=16:9\n");
    Start();
    EXPECT_TRUE(prompter.Messages().isEmpty()) << prompter.Messages().join('\n').toStdString();
    EXPECT_TRUE(Production().Format.IsWide());
    // In integer arithmetic 2 * 854 / 3 = 1708 / 3 = 569.
    EXPECT_EQ(Production().Albums[2].ThumbX, 2 * 854 / 3) << "the right column of the wide layout";
    EXPECT_EQ(window->Menu().Bounds, QRect(0, 0, 427, 240));

    WriteText(AppPaths::ConfigFile(),
              "[Settings]\nPhotoDuration=3\nTransDuration=1\nShowWizard=0\nAspect=21:9\n");
    // The prompter keeps earlier messages, and the first start left none, so exactly one message
    // here means only the unknown aspect was reported.
    Start();
    EXPECT_FALSE(Production().Format.IsWide());
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].contains("Aspect=21:9")) << prompter.Messages()[0].toStdString();
}

TEST_F(StartUpTest, BadSettingsValueIsShownAndTheStartGoesOn) {
    // "two" cannot be read as a number for TransDuration.
    WriteText(AppPaths::ConfigFile(), "[Settings]\nPhotoDuration=3\nTransDuration=two\nShowWizard=0\n");
    Start();
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].contains("TransDuration")) << prompter.Messages()[0].toStdString();
    // The desktop entry is written later in the start, so its presence shows the start went on
    // after the message.
    EXPECT_TRUE(QFile::exists(env.File("data/applications/quendra-dvd-slideshow.desktop")));
}

TEST_F(StartUpTest, CommandLineProjectOpensAfterASecondElseTheWizard) {
    struct Case {
        const char* name;
        bool project;       // the command line names an existing project
        const char* named;  // else this text is on the command line
        bool wizardSetting; // "ShowWizard"
        // Whether the wizard is expected to have opened.
        bool wizard;
    };
    // A missing file and an unquoted path both open the wizard when it is set; the unquoted one is
    // cut to "no/such.id", which is missing too.
    const Case cases[] = {
        {"project, wizard set", true, "", true, false},
        {"nothing, wizard set", false, "", true, true},
        {"nothing, wizard not set", false, "", false, false},
        {"missing file, wizard set", false, "\"/no/such.ids\"", true, true},
        {"unquoted path", false, "/no/such.ids", true, true},
    };
    // One project file serves every case.
    const QString project = WriteProject("show", 2);
    for (const Case& c : cases) {
        QString error;
        ASSERT_TRUE(Settings::WriteShowWizard(AppPaths::ConfigFile(), c.wizardSetting, &error));
        // The fixture keeps the count across starts, so it is reset for each case.
        wizardOpened = 0;
        Start(c.project ? StartUp::CommandLineText({project}) : QString(c.named));
        // Even with a valid project the load is deferred until the event loop runs.
        EXPECT_EQ(Albums(), 0) << c.name << ": nothing is loaded before the window is ready";
        if (c.project) {
            EXPECT_TRUE(ProcessEventsUntil([&] { return Albums() == 2; })) << c.name;
        }
        // Waits past StartUp::kOpenDelayMs, so a wizard count of 0 is checked only after the
        // wizard has had its chance to open.
        ProcessEventsFor(StartUp::kOpenDelayMs + 200);
        EXPECT_EQ(wizardOpened, c.wizard ? 1 : 0) << c.name;
        EXPECT_EQ(Albums(), c.project ? 2 : 0) << c.name;
        EXPECT_EQ(Production().AlbumCount(), c.project ? 2 : 0) << c.name;
    }
    EXPECT_TRUE(prompter.ShownPrompts().empty());
}

TEST_F(StartUpTest, FileThatIsNoProjectShowsTheLoadErrorAndLeavesTheProject) {
    const QString broken = env.File("not a project.ids");
    // It has the project extension, but Count is not a number.
    WriteText(broken, "[Slides]\nCount=many\n");
    Start(StartUp::CommandLineText({broken}));
    // The load error arrives from the deferred open, so the test waits for it.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !prompter.Messages().isEmpty(); }));
    EXPECT_TRUE(prompter.Messages()[0].contains("Count")) << prompter.Messages()[0].toStdString();
    EXPECT_EQ(Albums(), 0);
    EXPECT_EQ(Production().AlbumCount(), 0);
    // A file that fails to load does not open the wizard, unlike a missing one.
    EXPECT_EQ(wizardOpened, 0);

    // A hand-over of it later keeps the project that is open.
    startUp->TakeHandOver(StartUp::CommandLineText({WriteProject("good", 3)}));
    ASSERT_EQ(Albums(), 3);
    // The broken file adds a second message and leaves the three-album project whole; the photo
    // count of its last album shows nothing was partly replaced.
    startUp->TakeHandOver(StartUp::CommandLineText({broken}));
    EXPECT_EQ(prompter.Messages().size(), 2);
    EXPECT_EQ(Albums(), 3);
    EXPECT_EQ(Production().AlbumCount(), 3);
    EXPECT_EQ(Production().Albums[2].PhotoCount(), 2);
}

// The program started again with a project hands it to this one, which
// opens it as "Open" does (nothing to ask about here: no changes).
TEST_F(StartUpTest, LaterStartHandsItsProjectToTheRunningProgram) {
    Start();
    SingleInstance instance;
    instance.OnReceived = [this](const QString& text) { startUp->TakeHandOver(text); };
    // The listener must be up before the later process starts, so that process finds it and hands
    // its project over.
    ASSERT_TRUE(instance.Listen());
    for (const auto& [name, albums] : {std::pair{"first", 2}, std::pair{"second", 1}}) {
        QProcess later;
        // The later process is the built program itself, given only the project path.
        later.start(QUENDRA_APP, {WriteProject(name, albums)});
        ASSERT_TRUE(later.waitForFinished(30000));
        // Exit code 0 means the later start ended normally after handing its project over.
        EXPECT_EQ(later.exitCode(), 0);
        // The hand-over comes through the listener and is handled from the event loop; each
        // project has a different album count, so each wait shows a real replacement.
        EXPECT_TRUE(ProcessEventsUntil([&] { return Albums() == albums; })) << name;
    }
    EXPECT_TRUE(prompter.ShownPrompts().empty());
}

// A hand-over is "Open": the save question first when the project has
// changes (Cancel keeps it), the name remembered and shown, the window
// brought back from minimised, and one that arrives while a modal window is
// open waits for it to close.
TEST_F(StartUpTest, HandOverAsksFirstRaisesTheWindowAndWaitsForAModalWindow) {
    Start();
    const QString first = WriteProject("first", 1);
    // LoadProject opens at once and sets the file name shown in the title.
    ASSERT_TRUE(startUp->LoadProject(first));
    EXPECT_EQ(window->windowTitle(), "Quendra DVD Slideshow - first.ids");
    // The edit creates a change, so the hand-over below has to ask first.
    EditCaption(0, "unsaved edit");
    const QString second = WriteProject("second", 2);

    // Minimised so the test can see that the hand-over brings the window back.
    window->showMinimized();
    prompter.Script({"Cancel"});
    startUp->TakeHandOver(StartUp::CommandLineText({second}));
    // The window comes back even though Cancel keeps the old project.
    EXPECT_FALSE(window->isMinimized());
    ASSERT_EQ(prompter.ShownPrompts().size(), 1u);
    EXPECT_EQ(prompter.ShownPrompts()[0].text, kSaveQuestion);
    EXPECT_EQ(prompter.ShownPrompts()[0].title, "Confirm");
    EXPECT_EQ(Albums(), 1);
    EXPECT_EQ(Production().Albums[0].ThumbText, "unsaved edit");

    // The preview player is switched off before the project is replaced.
    window->Workspace().ShowPage(2);
    // The player is switched on over the first project so the check after the replacement means
    // something.
    window->Player().Power();
    ASSERT_TRUE(window->Player().PoweredOn());

    // A modal dialog owned by the window, which must hold the hand-over back until it closes.
    QDialog wizard(window.get());
    wizard.setModal(true);
    wizard.show();
    // No: the changes are dropped and the open goes on.
    prompter.Script({"No"});
    startUp->TakeHandOver(StartUp::CommandLineText({second}));
    // One pass of events is not enough for the deferred hand-over to run.
    QApplication::processEvents();
    EXPECT_EQ(Albums(), 1) << "not while the modal window is open";
    wizard.close();
    // Closing the dialog lets the waiting hand-over go ahead.
    ASSERT_TRUE(ProcessEventsUntil([&] { return Albums() == 2; }));
    EXPECT_EQ(startUp->Commands().CurrentFile(), second);
    EXPECT_FALSE(window->Player().PoweredOn()) << "the old menu's keys would stay live";
    EXPECT_EQ(window->windowTitle(), "Quendra DVD Slideshow - second.ids");
    EXPECT_FALSE(startUp->Commands().HasChanges());
    EXPECT_TRUE(window->close()) << "nothing to ask about";
    // Both scripted answers, Cancel and then No, have been used.
    EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST_F(StartUpTest, ClosingSavesTheSettingsAndAsksForAProjectWithAlbums) {
    struct Case {
        const char* name;
        int albums;
        QStringList answers;
        // Only these projects get a saved name before the close.
        bool knownFile; // the project has a file of its own
        bool closes;
        // Empty when no project file may be written.
        const char* written; // the project file written, if any
    };
    // Given without extension; the expected result chosen.ids shows that saving adds ".ids".
    const QString chosen = env.File("chosen");
    // Without albums nothing is asked. Cancel, and an empty answer to the file chooser, both keep
    // the window open.
    const Case cases[] = {
        {"no albums", 0, {}, false, true, ""},
        {"Cancel", 1, {"Cancel"}, true, false, ""},
        {"No", 1, {"No"}, true, true, ""},
        {"Yes, known file", 1, {"Yes"}, true, true, "known.ids"},
        {"Yes, name chosen", 1, {"Yes", chosen}, false, true, "chosen.ids"},
        {"Yes, chooser cancelled", 1, {"Yes", ""}, false, false, ""},
    };
    for (const Case& c : cases) {
        // Removed so the check after close shows the settings were written by this close.
        QFile::remove(AppPaths::ConfigFile());
        // Files written by an earlier case would pass this case's checks.
        for (const char* name : {"known.ids", "chosen.ids"})
            QFile::remove(env.File(name));
        Start();
        if (c.albums > 0) {
            // Opened and edited, or made from photos without a file of its own.
            const QString show = WriteProject("show", c.albums);
            if (c.knownFile) {
                ASSERT_TRUE(startUp->LoadProject(show));
                EditCaption(0, "edited");
            } else {
                // The project is built from its photos through the workspace, so it has no file of
                // its own.
                TProject made;
                QString error;
                ASSERT_TRUE(ProjectFile::Load(made, show, &error));
                AlbumWorkspace& workspace = window->Workspace();
                for (int album = 0; album < made.AlbumCount(); ++album) {
                    QStringList photos;
                    for (int photo = 0; photo < made.Albums[album].PhotoCount(); ++photo)
                        photos.append(made.Albums[album].Slide(photo).Path);
                    // Adding runs in the background; the test waits up to 20 s for each album to
                    // finish.
                    workspace.AddPictures(photos, true);
                    ASSERT_TRUE(ProcessEventsUntil([&] { return !workspace.Adding(); }, 20000));
                }
            }
        }
        // This replaces the name show.ids from the load, which is why Yes writes known.ids.
        if (c.knownFile) startUp->Commands().SetSavedName(env.File("known.ids"));
        prompter.Script(c.answers);
        // The prompter keeps the prompts of earlier cases, so only those after this count are
        // compared.
        const size_t shownBefore = prompter.ShownPrompts().size();

        EXPECT_EQ(window->close(), c.closes) << c.name;
        EXPECT_EQ(window->isVisible(), !c.closes) << c.name;
        EXPECT_TRUE(QFile::exists(AppPaths::ConfigFile())) << c.name << ": the settings are saved first";
        const std::vector<ScriptedPrompter::Shown> shown(prompter.ShownPrompts().begin() + shownBefore,
                                                         prompter.ShownPrompts().end());
        // Exactly one prompt for each scripted answer.
        ASSERT_EQ(shown.size(), size_t(c.answers.size())) << c.name;
        if (c.albums > 0) {
            EXPECT_EQ(shown[0].kind, "questionYesNoCancel");
            EXPECT_EQ(shown[0].text, kSaveQuestion);
            EXPECT_EQ(shown[0].title, "Confirm");
        }
        if (c.answers.size() > 1) {
            EXPECT_EQ(shown[1].kind, "chooseSaveFile");
        }
        // Exactly the named file exists; it is loaded back to check its album count.
        for (const char* name : {"known.ids", "chosen.ids"}) {
            const bool written = QString(c.written) == name;
            EXPECT_EQ(QFile::exists(env.File(name)), written) << c.name << ": " << name;
            if (!written) continue;
            TProject saved;
            QString error;
            ASSERT_TRUE(ProjectFile::Load(saved, env.File(name), &error));
            EXPECT_EQ(saved.AlbumCount(), c.albums) << c.name;
        }
        EXPECT_TRUE(prompter.AllAnswersUsed()) << c.name;
    }
}

// Closing while an album video is being made cancels the run and ends the
// production thread: the window goes without waiting for the run's end.
TEST_F(StartUpTest, ClosingDuringAProductionRunDoesNotHang) {
    Start();
    ASSERT_TRUE(startUp->LoadProject(WriteProject("long", 1)));
    // Twenty more slides that alternate between the two existing photos, 22 in all, so rendering
    // lasts long enough to be caught.
    for (int i = 0; i < 20; ++i)
        Production().Albums[0].AddPhoto(Production().Albums[0].Slide(i % 2).Path, 9);
    Production().SetWorkFolder(env.File("work"));
    QDir().mkpath(env.File("work"));
    // Atomic because the progress callback sets it while the waiting loop reads it; only a percent
    // strictly between 0 and 100 counts as rendering under way.
    std::atomic<bool> rendering{false};
    Production().OnAlbumProgress = [&](TDovodAZI&, int, int percent) {
        if (percent > 0 && percent < 100) rendering = true;
    };
    Production().RunMode = 1;
    Production().Resume();
    ASSERT_TRUE(ProcessEventsUntil([&] { return rendering.load(); }, 60000));

    prompter.Script({"No"});
    // A hand-over during the run is refused: the thread reads the project.
    startUp->TakeHandOver(StartUp::CommandLineText({WriteProject("other", 2)}));
    // The refusal is a message, so the save question is never asked.
    EXPECT_EQ(prompter.Messages(), QStringList{"Making dvd now..."});
    ASSERT_TRUE(window->close());
    std::promise<void> closed;
    // If tearing down does not finish within 120 s, the whole process aborts with a message, so a
    // hang fails the run instead of stalling it.
    std::thread watchdog([future = closed.get_future()] {
        if (future.wait_for(std::chrono::seconds(120)) == std::future_status::timeout) {
            std::fprintf(stderr, "closing during a production run hangs\n");
            std::abort();
        }
    });
    // Destroying StartUp and then the window is what has to end the production thread.
    startUp.reset();
    window.reset();
    closed.set_value();
    watchdog.join();
    EXPECT_TRUE(QFile::exists(env.File("work/album0.mpg")));
}

// kill, Ctrl+C and the end of a session end the real program within a few
// seconds, with its settings saved (the audio library must not swallow them).
TEST_F(StartUpTest, QuitSignalsEndTheProgramWithItsSettingsSaved) {
    // The program writes this entry while it prepares its window, so its appearance shows the
    // program got that far.
    const QString entry = env.File("data/applications/quendra-dvd-slideshow.desktop");
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Both files are removed so each signal's run is checked from scratch.
        QFile::remove(AppPaths::ConfigFile());
        QFile::remove(entry);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform and the dummy audio driver let the program run without a display
        // or a sound device.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(environment);
        program.start(QUENDRA_APP, {});
        ASSERT_TRUE(program.waitForStarted(10000));
        // Written while the window is prepared, before its event loop runs.
        ASSERT_TRUE(ProcessEventsUntil([&] { return QFile::exists(entry); }, 30000));
        ProcessEventsFor(500);
        ::kill(program.processId(), signal);
        const bool ended = program.waitForFinished(5000);
        // A process still running is killed so the next signal starts with no process left over.
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        EXPECT_TRUE(ended) << "still running 5 s after the signal";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        // An exit code of 128 + signal with a normal exit means the program handled the signal and
        // exited itself; for SIGTERM (15) that is 143.
        EXPECT_EQ(program.exitCode(), 128 + signal);
        EXPECT_TRUE(QFile::exists(AppPaths::ConfigFile())) << "the settings were not saved";
    }
}

// Unsaved changes survive a crash: a few seconds after an edit the recovery
// copy is there; the program's objects then go without a close (as in a crash
// or a kill); the next start offers it, Yes restores the edit as an unsaved
// project, and a save removes the copy. No discards it.
TEST_F(StartUpTest, RecoveryCopyBringsUnsavedChangesBackAfterACrash) {
    Start();
    const QString show = WriteProject("show", 2);
    ASSERT_TRUE(startUp->LoadProject(show));
    // The path is kept because the copy is checked again after StartUp has been destroyed and
    // started again.
    const QString copy = startUp->Recovery().Path();
    // More than one check interval passes with no edit.
    ProcessEventsFor(RecoveryCopy::kCheckMs + 500);
    EXPECT_FALSE(QFile::exists(copy)) << "no copy without changes";
    EditCaption(1, "typed before the crash");
    // Allows up to three check intervals for the copy to appear.
    ASSERT_TRUE(ProcessEventsUntil([&] { return QFile::exists(copy); }, 3 * RecoveryCopy::kCheckMs));
    startUp.reset(); // the crash: nothing closes
    window.reset();

    // Yes to the restore question asked during the next start.
    prompter.Script({"Yes"});
    Start();
    ASSERT_EQ(prompter.ShownPrompts().size(), 1u);
    EXPECT_TRUE(prompter.ShownPrompts()[0].text.startsWith("Restore unsaved changes?"));
    EXPECT_EQ(Albums(), 2);
    EXPECT_EQ(Production().Albums[1].ThumbText, "typed before the crash");
    // The restored project has no file name but counts as unsaved work.
    EXPECT_TRUE(startUp->Commands().CurrentFile().isEmpty());
    EXPECT_TRUE(startUp->Commands().HasUnsavedWork());
    EXPECT_EQ(window->windowTitle(), "Quendra DVD Slideshow - recovered, not saved");
    // The scripted answer is the path the SaveAs chooser returns.
    prompter.Script({env.File("restored.ids")});
    ASSERT_TRUE(startUp->Commands().SaveAs());
    // Saving removes the copy, within three check intervals.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !QFile::exists(copy); }, 3 * RecoveryCopy::kCheckMs));

    EditCaption(0, "another edit");
    // Check(true) writes the copy now, without waiting for the interval.
    startUp->Recovery().Check(true);
    ASSERT_TRUE(QFile::exists(copy));
    startUp.reset();
    window.reset();
    prompter.Script({"No"});
    Start();
    // No to the restore question deletes the copy and opens nothing.
    EXPECT_FALSE(QFile::exists(copy)) << "No discards the copy";
    EXPECT_EQ(Albums(), 0);
    EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST_F(StartUpTest, WindowKeepsItsSizeAndPositionBetweenStarts) {
    WriteText(AppPaths::ConfigFile(), "[Settings]\nShowWizard=0\n");
    Start();
    // The default size, or the smallest that shows every page whole.
    EXPECT_EQ(window->size(), QSize(800, 600).expandedTo(window->minimumSize())) << "first start";
    EXPECT_GE(window->minimumWidth(), 640);
    EXPECT_GE(window->minimumHeight(), 480);
    window->resize(1000, 700);
    window->move(40, 30);
    // Events are processed so the resize and move apply before the geometry is read.
    ProcessEventsFor(50);
    const QRect placed = window->geometry();
    // The close stores the geometry that the next start reads back.
    ASSERT_TRUE(window->close());

    Start();
    EXPECT_EQ(window->size(), QSize(1000, 700));
    // Compared with the geometry read after the move, not with the requested 40, 30.
    EXPECT_EQ(window->geometry().topLeft(), placed.topLeft());
}
