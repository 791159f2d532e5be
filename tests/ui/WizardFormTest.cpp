// The start wizard with real widgets offscreen and the scripted prompter.
#include "burn/TCDDVDBurner.h"
#include "core/AppPaths.h"
#include "core/ProjectFile.h"
#include "core/Settings.h"
#include "production/TDovodAZI.h"
#include "support/FindControl.h"
#include "support/FlatPhoto.h"
#include "support/ScriptedPrompter.h"
#include "support/TempEnvironment.h"
#include "support/WrittenSetting.h"
#include "ui/TForm1.h"
#include "ui/TWizardForm.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/ProjectCommands.h"
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class WizardFormTest : public ::testing::Test {
protected:
    // The main window comes first because the commands and the burn services are built on its
    // production, menu, workspace and burner; the services' post function hands work to the
    // window's Post.
    void SetUp() override {
        window = std::make_unique<TForm1>();
        commands = std::make_unique<ProjectCommands>(
            window->Production(), window->Menu(), window->Workspace(), prompter, env.File("recent-projects"));
        const BurnPage::Services services{
            window->Production(), window->Burner(), prompter,
            [this](std::function<void()> work) { window->Post(std::move(work)); }};
        // The wizard is parented to the main window but held as a raw pointer, so TearDown deletes
        // it explicitly.
        wizard = new TWizardForm(*commands, services, window.get());
        wizard->show();
    }
    // The wizard goes first, as at the program's end.
    void TearDown() override {
        // Members are destroyed in reverse order, so commands would be gone before the window
        // deletes its child wizard; deleting the wizard here ends it while the commands it was
        // built on still exist.
        delete wizard;
        // Every test must use each answer it scripted, so a prompt that a test expected but never
        // got fails here.
        EXPECT_TRUE(prompter.AllAnswersUsed());
    }
    void Click(const QString& name) { FindControl<QPushButton>(wizard, name)->click(); }
    // Saves a one-photo project, a 64x48 red picture, to show.ids in the temporary environment,
    // for the open tests to load.
    QString WriteProject() {
        TProject project;
        project.Albums[0].AddPhoto(WriteFlatPhoto(env.File("p.png"), {64, 48}, Qt::red), 9);
        const QString path = env.File("show.ids");
        ProjectFile::Save(project, path, nullptr, nullptr);
        return path;
    }

    TempEnvironment env;
    ScriptedPrompter prompter;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<ProjectCommands> commands;
    TWizardForm* wizard = nullptr;
};

} // namespace

// The page keeps a fixed 529x324 size, and the button captions carry leading spaces in their text.
TEST_F(WizardFormTest, StartPageOffersTheThreeWays) {
    EXPECT_EQ(wizard->size(), QSize(529, 324));
    EXPECT_EQ(wizard->CurrentPage(), 1);
    EXPECT_EQ(FindControl<QPushButton>(wizard, "New Project")->text(), "     New Project");
    EXPECT_EQ(FindControl<QPushButton>(wizard, "Open Project")->text(), "     Open Project");
    EXPECT_EQ(FindControl<QPushButton>(wizard, "Burn ISO File or DVD Folder")->text(),
              "   Burn ISO File or DVD Folder");
}

TEST_F(WizardFormTest, TheCheckBoxGovernsTheNextStart) {
    QCheckBox* box = FindControl<QCheckBox>(wizard, "Show this window in next time");
    EXPECT_EQ(box->isChecked(), Settings::ReadShowWizard(AppPaths::SettingsFileToRead()));
    // The first click turns the box to the opposite of its starting state and the second turns it
    // back; each click must write ShowWizard as "1" or "0" at once and be read back the same.
    for (bool show : {!box->isChecked(), box->isChecked()}) {
        box->click();
        EXPECT_EQ(WrittenSetting("ShowWizard"), show ? "1" : "0");
        EXPECT_EQ(Settings::ReadShowWizard(AppPaths::SettingsFileToRead()), show);
    }
}

TEST_F(WizardFormTest, NewProjectClosesTheWizard) {
    Click("New Project");
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_FALSE(wizard->isVisible());
    // Starting a new project asks nothing, so no prompt may have been shown.
    EXPECT_TRUE(prompter.ShownPrompts().empty());
}

TEST_F(WizardFormTest, OpenProjectStaysOnCancelAndClosesWithTheProjectOpened) {
    const QString project = WriteProject();
    // The first answer is empty, which the open dialog treats as Cancel; the second is the saved
    // project's path.
    prompter.Script({"", project});
    Click("Open Project");
    EXPECT_TRUE(wizard->isVisible()) << "a cancelled open dialog keeps the wizard";
    EXPECT_TRUE(FindControl<QPushButton>(wizard, "New Project")->isEnabled());
    Click("Open Project");
    // Once the project opens, the wizard hides, the workspace lists the single album and the
    // commands remember the opened file.
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(window->Workspace().AlbumList().EntryCount(), 1);
    EXPECT_EQ(commands->CurrentFile(), env.File("show.ids"));
}

TEST_F(WizardFormTest, BurnShowsTheFolderOrImageBurnOptionsAndPreviousReturns) {
    Click("Burn ISO File or DVD Folder");
    EXPECT_EQ(wizard->CurrentPage(), 2);
    // On the burn page the export type is fixed to folder or image burning and disabled, so the
    // user cannot switch it.
    QComboBox* type = FindControl<QComboBox>(&wizard->Burn(), "Export Type");
    EXPECT_EQ(type->currentText(), "  Burn DVD Folder or ISO");
    EXPECT_FALSE(type->isEnabled());
    for (const char* name : {"Drive", "Speed", "Disc Name", "DVD Folder", "DVD ISO", "Start"})
        EXPECT_NE(FindControl<QWidget>(&wizard->Burn(), name), nullptr) << name;
    Click("Previous");
    EXPECT_EQ(wizard->CurrentPage(), 1);
    // Going back restores page 1 at the same 529x324 size, so the burn page must not leave the
    // dialog resized.
    EXPECT_EQ(wizard->size(), QSize(529, 324));
}

// The wizard opens centred on the main window where it stands, with its frame.
TEST_F(WizardFormTest, RunCentresTheWizardOnTheMainWindow) {
    wizard->hide();
    window->move(310, 170);
    window->show();
    QPoint wizardCentre;
    // The zero-delay timer fires only once events are processed inside Run, when the wizard is
    // already placed; it records the frame centre and rejects the wizard so Run returns.
    QTimer::singleShot(0, wizard, [&] {
        wizardCentre = wizard->frameGeometry().center();
        wizard->reject();
    });
    wizard->Run();
    const QPoint offset = wizardCentre - window->frameGeometry().center();
    // A few pixels of difference are allowed, since halving odd frame sizes rounds.
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}
