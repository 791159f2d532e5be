/*
 * Builds the start dialog as a two-page stack: the start page with its three choices and the
 * show-again box, and a BurnPage locked to the folder-or-image export type with a Previous button.
 * New and Open act through ProjectCommands and call accept only when a project was made or chosen.
 * Burn switches the stack and lets the dialog grow. Run is the way to show it, since it resets to
 * the start page and its fixed size before exec. Errors from writing the settings go through the
 * Prompter taken from the burn services.
 */
#include "ui/TWizardForm.h"
#include "core/AppPaths.h"
#include "core/Prompter.h"
#include "core/Settings.h"
#include "workflow/ExportWorkflow.h"
#include "workflow/ProjectCommands.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The export type index handed to BurnPage::SelectExportType. MakeBurnPage and ShowBurnPage both
// select it, so the burn page opens on that type each time it is shown.
constexpr int kBurnFolderOrIso = 3;

// Creates one start-page choice: left-aligned, at least 44 pixels high, bold at 1.2 times the
// default point size. The accessible name is the trimmed caption, so the leading spaces that
// indent the visible text are not read out.
QPushButton* WizardButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption.trimmed());
    button->setMinimumHeight(44);
    button->setStyleSheet("text-align: left; padding-left: 12px;");
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace

// The order of addWidget fixes the stack indices: the start page is 0 and the burn page 1, which
// ShowStartPage and ShowBurnPage rely on.
TWizardForm::TWizardForm(ProjectCommands& commands, const BurnPage::Services& burnServices, QWidget* parent)
    : QDialog(parent), commands_(commands), prompter_(burnServices.prompter) {
    setWindowTitle(tr("Quendra DVD Slideshow Wizard"));
    setAccessibleName(tr("Wizard"));
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    pages_->addWidget(MakeStartPage());
    pages_->addWidget(MakeBurnPage(burnServices));
    layout->addWidget(pages_);
}

QWidget* TWizardForm::MakeStartPage() {
    auto* page = new QWidget(pages_);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(tr("What would you like to do?"), page);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    title->setFont(font);
    layout->addWidget(title);
    newProject_ = WizardButton(tr("     New Project"), page);
    QPushButton* openProject = WizardButton(tr("     Open Project"), page);
    QPushButton* burn = WizardButton(tr("   Burn ISO File or DVD Folder"), page);
    for (QPushButton* button : {newProject_, openProject, burn})
        layout->addWidget(button);
    layout->addStretch();
    showNextTime_ = new QCheckBox(tr("Show this window in next time"), page);
    showNextTime_->setAccessibleName(tr("Show this window in next time"));
    // The box starts from the value read from SettingsFileToRead. Clicks write to
    // AppPaths::ConfigFile instead.
    showNextTime_->setChecked(Settings::ReadShowWizard(AppPaths::SettingsFileToRead()));
    layout->addWidget(showNextTime_);

    // The wizard closes only when commands_.New() reports success; otherwise the start page stays.
    connect(newProject_, &QPushButton::clicked, this, [this] {
        if (commands_.New()) accept();
    });
    connect(openProject, &QPushButton::clicked, this, [this] { OpenProject(); });
    connect(burn, &QPushButton::clicked, this, [this] { ShowBurnPage(); });
    // QCheckBox::clicked fires only on user clicks, not on setChecked, so the initial read never
    // writes back. A failed write is shown through the prompter, and the box keeps its new state.
    connect(showNextTime_, &QCheckBox::clicked, this, [this](bool checked) {
        QString error;
        if (!Settings::WriteShowWizard(AppPaths::ConfigFile(), checked, &error)) prompter_.message(error);
    });
    return page;
}

// The burn options of a folder or image burn: a burn page of its own, fixed
// to that export type, whose "Start" burns.
QWidget* TWizardForm::MakeBurnPage(const BurnPage::Services& burnServices) {
    auto* group = new QGroupBox(tr("Burn ISO File or DVD Folder"), pages_);
    group->setAccessibleName(tr("Burn ISO File or DVD Folder"));
    auto* layout = new QVBoxLayout(group);
    burnPage_ = new BurnPage(burnServices, group);
    burnPage_->SelectExportType(kBurnFolderOrIso);
    // The export type box is found by its accessible name, translated in BurnPage's context so the
    // comparison matches in any language. Disabling it keeps the user on the folder-or-image type.
    for (QComboBox* box : burnPage_->findChildren<QComboBox*>())
        if (box->accessibleName() == BurnPage::tr("Export Type")) box->setEnabled(false);
    // Stretch 1 gives the burn page all spare height above the Previous row.
    layout->addWidget(burnPage_, 1);
    auto* row = new QHBoxLayout;
    QPushButton* previous = new QPushButton(tr("Previous"), group);
    previous->setAccessibleName(tr("Previous"));
    row->addWidget(previous);
    row->addStretch();
    layout->addLayout(row);
    connect(previous, &QPushButton::clicked, this, [this] { ShowStartPage(); });
    return group;
}

void TWizardForm::ShowStartPage() {
    pages_->setCurrentIndex(0);
    // Going back to the fixed size undoes the growth from ShowBurnPage.
    setFixedSize(kWidth, kHeight);
}

int TWizardForm::Run() {
    // This runs before the centring, so rect() already has the start page's fixed size.
    ShowStartPage();
    // Centred on the main window with its frame, where the window manager put it.
    if (parentWidget()) move(parentWidget()->frameGeometry().center() - rect().center());
    return exec();
}

int TWizardForm::CurrentPage() const {
    // One-based: 1 for the start page, 2 for the burn page.
    return pages_->currentIndex() + 1;
}

void TWizardForm::OpenProject() {
    // New Project stays disabled while the save question and the file chooser run. It is enabled
    // again however they end.
    newProject_->setEnabled(false);
    if (commands_.AskToSave()) {
        const QString path = commands_.ChooseProjectToOpen();
        if (!path.isEmpty()) {
            // The dialog is accepted, and so hidden, before the project loads. An empty path, as
            // from a cancelled chooser, keeps the wizard open.
            accept();
            commands_.Load(path);
        }
    }
    newProject_->setEnabled(true);
}

void TWizardForm::ShowBurnPage() {
    // Selecting the type again resets the burn page to folder-or-image before it is shown.
    burnPage_->SelectExportType(kBurnFolderOrIso);
    pages_->setCurrentIndex(1);
    // The burn options need more room than the start page: the wizard grows
    // for them and takes its own size again on "Previous".
    setFixedSize(sizeHint().expandedTo(QSize(kWidth, kHeight)));
}
