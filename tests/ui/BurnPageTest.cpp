// The "Burn Disk" page as real widgets offscreen: its options pages, the
// drive list, the source choice, and whole runs through the export dialog
// (real production of a tiny project, fake recorder scripts for the drives).
#include "ui/BurnPage.h"
#include "burn/FakeTools.h"
#include "burn/TCDDVDBurner.h"
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include "core/VideoFormat.h"
#include "production/TDovodAZI.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/ToneFile.h"
#include "ui/ExportForm.h"
#include "workflow/HelpLinks.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The visible control of type T with `accessibleName` (the first one when none is visible).
template <typename T> T* Find(QWidget* root, const QString& accessibleName) {
    // A hidden match is remembered only as a fallback, so a control on an inactive options page
    // can still be checked; the first visible match returns at once. One name can appear on
    // several stacked pages.
    T* found = nullptr;
    for (T* widget : root->findChildren<T*>()) {
        if (widget->accessibleName() != accessibleName) continue;
        if (widget->isVisible()) return widget;
        if (!found) found = widget;
    }
    // A missing control records a non-fatal failure and the caller gets null. Callers that must
    // stop cleanly check the result with ASSERT_TRUE.
    if (!found) ADD_FAILURE() << "no control named " << accessibleName.toStdString();
    return found;
}

// Runs the event loop until `done` holds; false when the time ran out.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 90000) {
    // The deadline is checked only between polls, so a wait can run past it by one 20 ms event
    // batch plus the 5 ms sleep.
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // Processing events lets the queued work from the Services callback and the workers'
        // results reach the page. The short sleep keeps the poll from spinning.
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Collects the caption of each progress row in the export dialog, in findChildren order. Tests
// compare these captions, with their percentage or "... Done" endings, against expected lists.
QStringList RowLabels(QWidget* dialog) {
    QStringList labels;
    for (QProgressBar* bar : dialog->findChildren<QProgressBar*>())
        labels.append(bar->parentWidget()->findChild<QLabel*>()->text());
    return labels;
}

// Maps the widget's centre into the reference's coordinates, so widgets under different parents
// can be compared for standing on the same row.
int VerticalCentre(QWidget* widget, QWidget* reference) {
    return widget->mapTo(reference, widget->rect().center()).y();
}

class BurnPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tool folder is the directory of the dvdauthor found on PATH, so the export runs use
        // the real authoring tools.
        production.ToolFolder = QFileInfo(QStandardPaths::findExecutable("dvdauthor")).absolutePath();
        production.FrameRate = 30;
        production.SetDurations(1, 1);
        // The work folder must exist before SetWorkFolder, and the output-folder checks compare
        // against this path.
        ASSERT_TRUE(QDir().mkpath(WorkFolder()));
        production.SetWorkFolder(WorkFolder());
        const QString menuMusic = files.filePath("menu music.wav");
        ASSERT_TRUE(WriteToneWav(menuMusic, 2.0));
        production.MenuAudios = {menuMusic};
        production.MenuImage = WriteFlatPhoto(files.filePath("menu back.png"), {160, 120}, Qt::darkBlue);
        // Two small flat photos give a one-album project that is quick to produce.
        SetAlbumPhotos(2);

        // This script is in place before the page is first shown, so the first scan reads the
        // no-drive fixture and every test starts with an empty drive list.
        tools.SetRecorder({{"--devices", "devices-none.txt", 32}});
        // The burner looks for drives in the fake tools' device folder instead of the system's.
        burner.SetSystemDriveFolder(tools.DeviceFolder());
        // The last service posts each piece of work to `context` as a queued call. Results handed
        // over from background threads therefore run later, on the UI thread, inside the event
        // loop that WaitFor drives.
        BurnPage::Services services{production, burner, prompter, [this](std::function<void()> work) {
                                        QMetaObject::invokeMethod(&context, std::move(work),
                                                                  Qt::QueuedConnection);
                                    }};
        // With no parent widget, the test owns the page through the unique_ptr.
        page = std::make_unique<BurnPage>(services, nullptr);
        page->resize(800, 520);
        // Showing the page starts its first drive scan. Visibility also decides which match Find
        // returns.
        page->show();
        // The scan of the first show.
        burner.WaitForBackground();
        QApplication::processEvents();
    }
    // The page is destroyed first, while the production, burner, prompter and context it was given
    // are still alive.
    void TearDown() override { page.reset(); }

    QString WorkFolder() const { return files.filePath("work folder"); }
    // Replaces the first album's photos with `count` photos of different colours. The red channel
    // wraps past 255: for example, i = 13 gives 260 % 255 = 5. Thirty photos make a run long
    // enough to cancel partway.
    void SetAlbumPhotos(int count) {
        TSlideLists& album = production.Albums[0];
        album.ClearContents();
        for (int i = 0; i < count; ++i)
            album.AddPhoto(WriteFlatPhoto(files.filePath(QString("photo %1.png").arg(i)), {160, 120},
                                          QColor(20 * i % 255, 120, 30)),
                           1);
    }
    // The index is a position in ExportWorkflow::ExportTypeNames(). The first test shows that the
    // same index selects the page of the "Options" stack.
    void ChooseExportType(int type) { Find<QComboBox>(page.get(), "Export Type")->setCurrentIndex(type); }
    ExportForm* Dialog() { return page->findChild<ExportForm*>(); }
    // Dialog() is null until the first Start creates the ExportForm, so it is tested before
    // isVisible.
    bool DialogShown() { return Dialog() && Dialog()->isVisible(); }
    bool WaitForRunEnd() {
        return WaitFor([this] {
            // A run counts as over only when the workflow has a final phase and the production no
            // longer reports Busy. This also waits for the work that follows the phase change.
            const RunPhase phase = page->Workflow().Phase();
            return (phase == RunPhase::Succeeded || phase == RunPhase::Failed) && !production.Busy;
        });
    }
    // Reads back what the page saved in the [Settings] section of the config file. A missing key
    // gives "", and a file that cannot be loaded records a failure.
    QString SavedSetting(const QString& key) {
        IniFile ini;
        EXPECT_TRUE(ini.Load(AppPaths::ConfigFile()));
        return ini.ReadString("Settings", key, "");
    }
    // Scripts the recorder with a device list from the fixture and checkdrive answers for /dev/sr0
    // and /dev/sr1, then clicks Refresh and waits for the burner's background scan. Tests still
    // WaitFor the combo box, which fills later through the queued callback.
    void Rescan(const QString& devicesFixture) {
        tools.SetRecorder({{"--devices", devicesFixture, devicesFixture == "devices-none.txt" ? 32 : 0},
                           {"dev=/dev/sr0 -checkdrive", "checkdrive-dvd-writer.txt"},
                           {"dev=/dev/sr1 -checkdrive", "checkdrive-no-drive.txt", 5}});
        Find<QPushButton>(page.get(), "Refresh")->click();
        burner.WaitForBackground();
    }

    // Declared first, the environment is built before every other member and destroyed after them.
    TempEnvironment env;
    FakeTools tools;
    QTemporaryDir files;
    TDovodAZI production;
    TCDDVDBurner burner;
    ScriptedPrompter prompter;
    // Receiver for the queued work. As a member it lives as long as the page.
    QObject context;
    std::unique_ptr<BurnPage> page;
};

} // namespace

TEST_F(BurnPageTest, EachExportTypeShowsItsOptionsPage) {
    QComboBox* exportType = Find<QComboBox>(page.get(), "Export Type");
    QStringList entries;
    for (int i = 0; i < exportType->count(); ++i)
        entries.append(exportType->itemText(i));
    EXPECT_EQ(entries, ExportWorkflow::ExportTypeNames());
    EXPECT_EQ(exportType->currentIndex(), 0);
    EXPECT_EQ(Find<QComboBox>(page.get(), "Speed")->currentText(), "Max");
    EXPECT_EQ(Find<QLineEdit>(page.get(), "Disc Name")->text(), "My Slideshow");

    // One row per export type, saying which of the drive, source, output-folder, Save-ISO and Size
    // controls that type's options page shows.
    struct Case {
        int type;
        bool drives;
        bool source;
        bool outputFolder;
        bool saveIso;
        bool size = false;
    };
    // For example, type 1 shows the output folder and the Save ISO box, and only type 4 shows
    // Size. Types 0 and 3 both use the drive list, and type 3 adds the source choice.
    const Case cases[] = {
        {0, true, false, false, false}, {1, false, false, true, true},        {2, false, false, true, false},
        {3, true, true, false, false},  {4, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        ChooseExportType(c.type);
        EXPECT_EQ(Find<QStackedWidget>(page.get(), "Options")->currentIndex(), c.type);
        EXPECT_EQ(Find<QComboBox>(page.get(), "Drive")->isVisible(), c.drives) << c.type;
        EXPECT_EQ(Find<QPushButton>(page.get(), "Eject")->isVisible(), c.drives) << c.type;
        EXPECT_EQ(Find<QLineEdit>(page.get(), "Source")->isVisible(), c.source) << c.type;
        EXPECT_EQ(Find<QRadioButton>(page.get(), "DVD Folder")->isVisible(), c.source) << c.type;
        QLineEdit* output = Find<QLineEdit>(page.get(), "Output Folder");
        EXPECT_EQ(output->isVisible(), c.outputFolder) << c.type;
        // A shown output folder starts at the work folder and cannot be typed into.
        if (c.outputFolder) {
            EXPECT_EQ(output->text(), WorkFolder()) << c.type;
            EXPECT_TRUE(output->isReadOnly());
            // Painting the Base role in the Window colour is what makes the read-only field look
            // unlike an editable one.
            EXPECT_EQ(output->palette().color(QPalette::Base), output->palette().color(QPalette::Window))
                << "a field that ignores typing does not look editable";
        }
        EXPECT_EQ(Find<QCheckBox>(page.get(), "Save ISO file")->isVisible(), c.saveIso) << c.type;
        EXPECT_EQ(Find<QComboBox>(page.get(), "Size")->isVisible(), c.size) << c.type;
    }
    // These defaults are checked after the loop has shown each control on its page.
    EXPECT_EQ(Find<QComboBox>(page.get(), "Size")->currentText(), "1920x1080");
    EXPECT_TRUE(Find<QCheckBox>(page.get(), "Save ISO file")->isChecked());

    // Every control can be found by a name.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // Only buttons, combo boxes, spin boxes and line edits count as controls here. Labels and
        // containers need no name.
        const bool isControl = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                               qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QLineEdit*>(control);
        // The text field inside a spin box speaks for the box.
        if (!isControl || qobject_cast<QAbstractSpinBox*>(control->parentWidget())) continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    }
}

TEST_F(BurnPageTest, DvdFolderChoiceOverwritesAnIsoPathWithTheDvdFolder) {
    // This is the path the "DVD Folder" entry puts back into the Source field.
    production.DVDFolder = WorkFolder() + "/DVD4";
    ChooseExportType(3);
    QLineEdit* source = Find<QLineEdit>(page.get(), "Source");
    QRadioButton* folderChoice = Find<QRadioButton>(page.get(), "DVD Folder");
    QRadioButton* isoChoice = Find<QRadioButton>(page.get(), "DVD ISO");
    EXPECT_TRUE(folderChoice->isChecked());
    // The hint has no accessible name, so it is found by its text. The lambda returns false when
    // no such label exists.
    auto hintShown = [&] {
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->text() == "Please select VIDEO_TS directory") return label->isVisible();
        return false;
    };
    EXPECT_TRUE(hintShown());

    isoChoice->click();
    QApplication::processEvents();
    EXPECT_FALSE(hintShown());
    // One Source field moves between the two radio rows; neither row has a field of its own.
    EXPECT_EQ(VerticalCentre(source, page.get()), VerticalCentre(isoChoice, page.get()))
        << "the field stands on the row of the chosen entry";
    const QString image = files.filePath("my disc.iso");
    // The prompter answers the next file prompt with `image`, so Browse fills the field without a
    // real dialog.
    prompter.Script({image});
    Find<QPushButton>(page.get(), "Browse Source")->click();
    ASSERT_EQ(prompter.ShownPrompts().size(), 1u);
    EXPECT_EQ(prompter.ShownPrompts()[0].kind, "chooseOpenFile");
    EXPECT_EQ(source->text(), image);

    // Choosing the folder entry again replaces the ISO path with production.DVDFolder.
    folderChoice->click();
    QApplication::processEvents();
    EXPECT_EQ(source->text(), WorkFolder() + "/DVD4");
    EXPECT_TRUE(hintShown());
    EXPECT_EQ(VerticalCentre(source, page.get()), VerticalCentre(folderChoice, page.get()));

    isoChoice->click();
    EXPECT_EQ(source->text(), WorkFolder() + "/DVD4") << "the ISO entry keeps the field's text";

    // Start takes the folder that holds the VOB files into the field, even
    // when the drive check stops it.
    ASSERT_TRUE(QDir().mkpath(WorkFolder() + "/DVD4/VIDEO_TS"));
    // An empty VOB file under VIDEO_TS is enough for Start to move the field down to the VIDEO_TS
    // folder.
    QFile(WorkFolder() + "/DVD4/VIDEO_TS/VTS_01_1.VOB").open(QIODevice::WriteOnly);
    folderChoice->click();
    Find<QPushButton>(page.get(), "Start")->click();
    // The drive list is still empty from the first scan, so Start stops with this message and no
    // export dialog.
    EXPECT_EQ(prompter.Messages(), QStringList{"Can't find DVD Drive."});
    EXPECT_EQ(source->text(), WorkFolder() + "/DVD4/VIDEO_TS");
}

TEST_F(BurnPageTest, OutputFolderBrowseMovesTheWorkFolderAndSavesTheSettings) {
    ChooseExportType(2);
    const QString chosen = files.filePath("chosen");
    ASSERT_TRUE(QDir().mkpath(chosen));
    // Three scripted answers: "" acts as Cancel on the first browse, `chosen` answers the second,
    // and the temp root answers the third.
    prompter.Script({"", chosen, files.path()});
    QPushButton* browse = Find<QPushButton>(page.get(), "Browse Output Folder");
    browse->click(); // cancelled
    EXPECT_EQ(production.WorkFolder, WorkFolder());
    // A cancelled browse changes nothing and writes no config file.
    EXPECT_FALSE(QFile::exists(AppPaths::ConfigFile()));
    browse->click();
    EXPECT_EQ(Find<QLineEdit>(page.get(), "Output Folder")->text(), chosen);
    EXPECT_EQ(production.WorkFolder, chosen);
    // One choice sets both WorkFolder and DVDFolder and saves WorkFolder at once.
    EXPECT_EQ(production.DVDFolder, chosen);
    EXPECT_EQ(SavedSetting("WorkFolder"), chosen);
    browse->click();
    ASSERT_EQ(prompter.ShownPrompts().size(), 3u);
    EXPECT_EQ(prompter.ShownPrompts()[0].title, "Please choose directory");
    // Each prompt's text holds the folder the chooser starts in.
    EXPECT_EQ(prompter.ShownPrompts()[0].text, WorkFolder()) << "starts at the work folder";
    EXPECT_EQ(prompter.ShownPrompts()[2].text, chosen) << "then at the folder chosen last";

    // A work folder chosen in the settings dialog since is the newer choice.
    const QString fromOptions = files.filePath("from options");
    // The work folder changes outside the page, as the settings dialog would change it; the next
    // browse must start there.
    production.SetWorkFolder(fromOptions);
    prompter.Script({""});
    browse->click();
    EXPECT_EQ(prompter.ShownPrompts().back().text, fromOptions);
}

TEST_F(BurnPageTest, ContactLinkOpensAMailToTheSupportAddress) {
    QList<QUrl> opened;
    // OpenUrl is replaced so that URLs are recorded instead of opened. Returning true reports that
    // opening succeeded.
    page->OpenUrl = [&opened](const QUrl& url) {
        opened.append(url);
        return true;
    };
    QLabel* link = Find<QLabel>(page.get(), "Contact");
    EXPECT_TRUE(link->isVisible());
    EXPECT_TRUE(link->text().contains("Have question or suggestion? Please contact us."));
    // Emitting linkActivated stands in for a click on the label's link; "contact" is the anchor
    // the page handles.
    emit link->linkActivated("contact");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], HelpLinks::Contact());

    ChooseExportType(2);
    // The folder button opens the work folder as a file URL through the same hook.
    Find<QPushButton>(page.get(), "Open Output Folder")->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(WorkFolder()));
}

TEST_F(BurnPageTest, ScanWithoutDriveLeavesTheChoiceEmptyAndEjectDoesNothing) {
    QComboBox* drives = Find<QComboBox>(page.get(), "Drive");
    EXPECT_EQ(drives->count(), 0) << "the first show's scan found nothing";

    Rescan("devices-two-drives.txt");
    // Two devices are scripted but one entry is expected: /dev/sr1's checkdrive is scripted with
    // the no-drive fixture.
    ASSERT_TRUE(WaitFor([&] { return drives->count() == 1; }, 10000));
    EXPECT_EQ(drives->currentText(), "HL-DT-ST DVDRAM GH24NSD1 LG00");
    QPushButton* eject = Find<QPushButton>(page.get(), "Eject");
    eject->click();
    // Eject disables the button while it runs, so the button coming back marks the end of the
    // eject.
    ASSERT_TRUE(WaitFor([&] { return eject->isEnabled(); }, 10000));
    // Calls records the arguments of each recorder run; the last run must address the listed
    // drive.
    EXPECT_EQ(tools.Calls("xorrecord").back(), (QStringList{"dev=/dev/sr0", "-eject"}));

    Rescan("devices-none.txt");
    ASSERT_TRUE(WaitFor([&] { return drives->count() == 0; }, 10000));
    // An emptied list leaves no current item, so the index is -1.
    EXPECT_EQ(drives->currentIndex(), -1);
    const int calls = int(tools.Calls("xorrecord").size());
    Find<QPushButton>(page.get(), "Eject")->click();
    EXPECT_EQ(tools.Calls("xorrecord").size(), calls) << "no recorder call without a drive";

    Find<QPushButton>(page.get(), "Start")->click();
    EXPECT_EQ(prompter.Messages(), QStringList{"Can't find DVD Drive."});
    EXPECT_FALSE(DialogShown());
    // The config file is written only when a run makes its folder, and this Start made none.
    EXPECT_FALSE(QFile::exists(AppPaths::ConfigFile())) << "no folder made, nothing to save";
}

// A real drive takes seconds to eject: the recorder runs on a worker while
// the page shows the drive busy and goes on answering.
TEST_F(BurnPageTest, EjectRunsOffTheUiThreadWhileThePageShowsTheDriveBusy) {
    Rescan("devices-two-drives.txt");
    QComboBox* drives = Find<QComboBox>(page.get(), "Drive");
    ASSERT_TRUE(WaitFor([&] { return drives->count() == 1; }, 10000));
    // The scripted eject ends once this file exists, so the test decides when the disc is out.
    const QString gate = files.filePath("the disc is out");
    // Waits for the test to open the gate (five seconds at most).
    tools.SetRecorder({{"-eject", "", 0,
                        "i=0; while [ ! -e " + ShellQuoted(gate) +
                            " ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done"}});
    // Until the gate is created, the recorder is still looping, so every check below sees the page
    // mid-eject.
    QPushButton* eject = Find<QPushButton>(page.get(), "Eject");
    QLabel* status = Find<QLabel>(page.get(), "Drive status");
    eject->click();
    // Still ejecting: had the click waited for the recorder, all would be over.
    EXPECT_FALSE(eject->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(page.get(), "Refresh")->isEnabled());
    EXPECT_FALSE(drives->isEnabled());
    EXPECT_EQ(status->text(), "Ejecting the disc...");
    EXPECT_EQ(page->cursor().shape(), Qt::BusyCursor);
    // Opening the gate lets the recorder finish. The page must then re-enable its controls, clear
    // the status and restore the cursor.
    ASSERT_TRUE(QFile(gate).open(QIODevice::WriteOnly));
    ASSERT_TRUE(WaitFor([&] { return eject->isEnabled(); }, 10000));
    EXPECT_EQ(status->text(), "");
    EXPECT_EQ(page->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(tools.Calls("xorrecord").back(), (QStringList{"dev=/dev/sr0", "-eject"}));
    EXPECT_TRUE(prompter.Messages().isEmpty());

    // A recorder that fails is reported with its words.
    tools.SetRecorder({{"-eject", "", 1, "echo 'xorriso : FAILURE : Cannot open drive'"}});
    // This script prints a failure line, and the page must show a message that begins with the
    // fixed sentence and a newline.
    eject->click();
    ASSERT_TRUE(WaitFor([&] { return eject->isEnabled(); }, 10000));
    // Exactly one message: the failure is reported once.
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].startsWith("The disc could not be ejected.\n"))
        << prompter.Messages()[0].toStdString();
}

// The wizard has a burn page of its own on the same burner: a scan's list
// still goes to the page that asked for it.
TEST_F(BurnPageTest, ASecondPageOnTheSameBurnerLeavesTheFirstItsScans) {
    // The same services as in SetUp, so both pages share the production, the burner, the prompter
    // and the queued callback.
    BurnPage::Services services{production, burner, prompter, [this](std::function<void()> work) {
                                    QMetaObject::invokeMethod(&context, std::move(work),
                                                              Qt::QueuedConnection);
                                }};
    // The second page stays hidden. The test checks that a scan the first page asked for fills
    // only the first page's list.
    BurnPage second(services, nullptr);
    Rescan("devices-two-drives.txt");
    QComboBox* drives = Find<QComboBox>(page.get(), "Drive");
    ASSERT_TRUE(WaitFor([&] { return drives->count() == 1; }, 10000));
    // Find falls back to the hidden page's control, so this checks the second page's own list.
    EXPECT_EQ(Find<QComboBox>(&second, "Drive")->count(), 0);
}

TEST_F(BurnPageTest, MakeDvdFolderRunEndsInAllDoneWithEveryRowDone) {
    ChooseExportType(1);
    // With type 1 chosen, Start creates the modal ExportForm and shows it.
    Find<QPushButton>(page.get(), "Start")->click();
    ASSERT_TRUE(DialogShown());
    ExportForm* dialog = Dialog();
    EXPECT_EQ(dialog->windowTitle(), "Export");
    EXPECT_TRUE(dialog->isModal());
    // With no close box, the dialog's own Cancel and Close buttons are the only ways out.
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Find<QLabel>(dialog, "Totall Time elapsed")->text(), "00:00:00");
    EXPECT_FALSE(Find<QPushButton>(dialog, "Work Folder")->isEnabled());
    // This one-album project gives three rows: the menu, the album and the DVD folder.
    EXPECT_EQ(RowLabels(dialog), (QStringList{"Make Menu", "Make Album 1", "Make DVD Folder"}));
    // Start numbered the run's folder (DVD1) and saved that number before production began.
    EXPECT_EQ(production.DVDNumber, 1);
    EXPECT_EQ(SavedSetting("DVDNumber"), "1") << "saved when the run made its folder";

    ASSERT_TRUE(WaitForRunEnd());
    // If the run failed, the prompter's messages are printed to show why.
    ASSERT_EQ(page->Workflow().Phase(), RunPhase::Succeeded) << prompter.Messages().join('\n').toStdString();
    // Lets the queued end-of-run message reach the prompter before the messages are counted.
    QApplication::processEvents();
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].startsWith("All Done!\n\nDVD folder: " + production.DVDFolder))
        << prompter.Messages()[0].toStdString();
    EXPECT_EQ(RowLabels(dialog),
              (QStringList{"Make Menu... Done", "Make Album 1... Done", "Make DVD Folder... Done"}));
    for (QProgressBar* bar : dialog->findChildren<QProgressBar*>())
        EXPECT_EQ(bar->value(), 100);
    EXPECT_TRUE(Find<QPushButton>(dialog, "Work Folder")->isEnabled());
    QPushButton* close = Find<QPushButton>(dialog, "Close");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->text(), "Close");
    // The run's numbered folder under the work folder holds the authored VIDEO_TS.
    EXPECT_TRUE(QFileInfo(WorkFolder() + "/DVD1/VIDEO_TS").isDir());

    close->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(page->Workflow().Phase(), RunPhase::None);
    // The only prompt is the "All Done!" message; closing an ended run adds none.
    EXPECT_EQ(prompter.ShownPrompts().size(), 1u) << "an ended run closes without a question";
}

TEST_F(BurnPageTest, CancelAsksAndYesRemovesTheRunsFolder) {
    // Thirty photos keep the album row running long enough to be cancelled while it shows a
    // percentage.
    SetAlbumPhotos(30);
    ChooseExportType(1);
    Find<QPushButton>(page.get(), "Start")->click();
    ASSERT_TRUE(DialogShown());
    ExportForm* dialog = Dialog();
    // Row 1 is the album row, and a "%" in its label means album production is under way. value(1)
    // gives an empty string while the row is missing, so the wait is safe.
    ASSERT_TRUE(WaitFor([&] { return RowLabels(dialog).value(1).contains("%"); }, 60000));
    ASSERT_TRUE(QFileInfo(WorkFolder() + "/DVD1").isDir());
    QLabel* clock = Find<QLabel>(dialog, "Totall Time elapsed");
    // The clock starts at 00:00:00 and must reach 00:00:01; five seconds are allowed.
    EXPECT_TRUE(WaitFor([&] { return clock->text() == "00:00:01"; }, 5000)) << "the clock ticks each second";

    // The scripted "No" answers the cancel question.
    prompter.Script({"No"});
    Find<QPushButton>(dialog, "Cancel")->click();
    EXPECT_TRUE(dialog->isVisible()) << "No keeps the run going";
    EXPECT_TRUE(production.Busy);

    prompter.Script({"Yes"});
    // "Yes" starts the cancel, but the click returns at once.
    Find<QPushButton>(dialog, "Cancel")->click();
    // Nothing waits on the UI thread: the dialog stays, with the wait
    // pointer, until the run's end event closes it.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    Find<QPushButton>(dialog, "Close")->click(); // asks nothing while cancelling
    // The run's end event hides the dialog once the production has stopped.
    ASSERT_TRUE(WaitFor([&] { return !dialog->isVisible(); }, 60000));
    EXPECT_FALSE(production.Busy);
    // There are two questions, one per Cancel click; the Close click while cancelling added none.
    ASSERT_EQ(prompter.ShownPrompts().size(), 2u);
    for (const ScriptedPrompter::Shown& shown : prompter.ShownPrompts()) {
        EXPECT_EQ(shown.kind, "question");
        EXPECT_EQ(shown.text, "Do you want to cancel?");
    }
    // Cancelling removes the run's folder and image, so the work folder is left empty.
    EXPECT_TRUE(QDir(WorkFolder()).isEmpty()) << "neither DVD1 nor DVD1.iso is left";
    // The wait pointer is removed once the dialog closes.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QApplication::processEvents();
    // A cancelled run ends without a message.
    EXPECT_TRUE(prompter.Messages().isEmpty());
}
