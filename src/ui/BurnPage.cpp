/*
 * Builds the export page: an export type list with Start, a stack of option pages with one page
 * per type, and a contact link. Choosing a type shows its page, moves the single drive panel onto
 * that page when it burns, and fills the page's output field from the production's work folder.
 * Start gathers the fields into ExportChoices for ExportWorkflow, which may check the disc on a
 * worker and answers through a callback. Drive scans and ejects also finish on other threads and
 * reach the page through the injected post function, guarded by a QPointer so that a destroyed
 * page is skipped. Chosen folders are remembered against the work folder and saved through the
 * main window's settings.
 */
#include "ui/BurnPage.h"
#include "burn/TCDDVDBurner.h"
#include "core/AppPaths.h"
#include "core/Prompter.h"
#include "core/Settings.h"
#include "media/EncoderFormat.h"
#include "production/TDovodAZI.h"
#include "ui/ExportForm.h"
#include "ui/FieldLabel.h"
#include "ui/TForm1.h"
#include "workflow/HelpLinks.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation in the BurnPage context; tr() translates
// it where it is used.
const char* const kChooseFolderTitle = QT_TRANSLATE_NOOP("BurnPage", "Please choose directory");
// Stack indexes of the two burning pages that hold the drive panel; they follow the order in which
// MakeOptionsBox adds the pages (0 and 3).
constexpr int kBurnVideoDvd = 0;
constexpr int kBurnFolderOrIso = 3;
// The widest the page's content grows; resizeEvent centres anything wider.
constexpr int kContentMaximumWidth = 900;
constexpr int kMargin = 4;

QLineEdit* MakeReadOnlyField(const QString& accessibleName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setAccessibleName(accessibleName);
    // Looks as it behaves: the path is chosen with "Browse", not typed.
    QPalette look = field->palette();
    // The field's base takes the window colour, so it does not look like an input box.
    look.setColor(QPalette::Base, look.color(QPalette::Window));
    field->setPalette(look);
    return field;
}

QLabel* MakeNote(const QString& caption, QWidget* parent) {
    auto* note = new QLabel(caption, parent);
    note->setWordWrap(true);
    // Quieter than the captions, but not as faint as a disabled text.
    QPalette palette = note->palette();
    const QColor text = palette.color(QPalette::WindowText);
    const QColor back = palette.color(QPalette::Window);
    // Three parts text to two parts background: black text on a window of (238, 241, 245) gives
    // (95, 96, 98).
    palette.setColor(QPalette::WindowText,
                     QColor((text.red() * 3 + back.red() * 2) / 5, (text.green() * 3 + back.green() * 2) / 5,
                            (text.blue() * 3 + back.blue() * 2) / 5));
    note->setPalette(palette);
    return note;
}

} // namespace

// Gathers the services from the main window. The post function forwards to window.Post, and since
// the lambda holds the window by reference, the window has to outlive the page.
BurnPage::BurnPage(TForm1& window, QWidget* parent)
    : BurnPage(Services{window.Production(), window.Burner(), window.Prompts(),
                        [&window](std::function<void()> work) { window.Post(std::move(work)); }},
               parent) {}

BurnPage::BurnPage(const Services& services, QWidget* parent)
    : QWidget(parent), production_(services.production), burner_(services.burner),
      prompter_(services.prompter), post_(services.post),
      workflow_(services.production, services.burner, services.prompter, services.post) {
    workflow_.OpenFolder = [](const QString& folder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };
    // OpenUrl is a replaceable member; OpenFolder and the contact link both open through it.
    OpenUrl = &QDesktopServices::openUrl;
    setStyleSheet("QGroupBox { font-weight: bold; }");
    layout_ = new QVBoxLayout(this);
    layout_->setSpacing(12);
    layout_->addWidget(MakeExportTypeBox());
    layout_->addWidget(MakeOptionsBox(), 1);
    layout_->addWidget(MakeContactLink());
    // Must run after every page is built, because it measures every caption collected in
    // firstColumn_ by MakeFieldLabel and MakeSourcePanel.
    AlignFirstColumn();
    // Shows the first page and places the drive panel on it; the combo is already at index 0, so
    // it emits no change.
    SelectExportType(kBurnVideoDvd);
}

BurnPage::~BurnPage() {
    // The export form is parented to the top window, not to this page, so it is deleted here by
    // hand.
    delete exportForm_;
    // A scan's result must not arrive at a page that is gone.
    burner_.Cancel();
    burner_.WaitForBackground();
    // Cleared once the background work has been waited for, so the burner keeps no handler that
    // captures this page.
    burner_.OnGetDeviceDone = nullptr;
}

QWidget* BurnPage::MakeExportTypeBox() {
    auto* box = new QGroupBox(tr("Export Type"), this);
    auto* layout = new QHBoxLayout(box);
    layout->setSpacing(10);
    exportType_ = new QComboBox(box);
    exportType_->addItems(ExportWorkflow::ExportTypeNames());
    exportType_->setAccessibleName(tr("Export Type"));
    exportType_->setMinimumWidth(260);
    startButton_ = MakeButton(tr("Start"), tr("Start"), box);
    startButton_->setMinimumSize(110, 34);
    QFont startFont = startButton_->font();
    startFont.setBold(true);
    startButton_->setFont(startFont);
    startButton_->setToolTip(tr("Start the export"));
    layout->addWidget(FieldLabel(tr("&Type:"), exportType_, box));
    layout->addWidget(exportType_, 1);
    layout->addSpacing(20);
    layout->addWidget(startButton_);
    // SelectExportType sets the combo's index again; setting the current index emits no signal, so
    // this cannot loop.
    connect(exportType_, &QComboBox::currentIndexChanged, this, &BurnPage::SelectExportType);
    connect(startButton_, &QPushButton::clicked, this, &BurnPage::Start);
    return box;
}

QWidget* BurnPage::MakeOptionsBox() {
    auto* box = new QGroupBox(tr("Options"), this);
    auto* layout = new QVBoxLayout(box);
    // Pages are added in the order of the combo's entries, and SelectExportType uses one index for
    // both; page i shows for entry i.
    optionPages_ = new QStackedWidget(box);
    optionPages_->setAccessibleName(tr("Options"));
    // Made here but placed in no layout until PlaceDrivePanel inserts it.
    drivePanel_ = MakeDrivePanel();

    auto* burnVideoPage = new QWidget(optionPages_);
    burnVideoLayout_ = new QVBoxLayout(burnVideoPage);
    // The stretch comes first; the drive panel inserted later at index 0 sits above it.
    burnVideoLayout_->addStretch(1);

    // Created without a parent; MakeOutputFolderPage reparents it onto its page.
    saveIsoFile_ = new QCheckBox(tr("Save ISO file"));
    saveIsoFile_->setAccessibleName(tr("Save ISO file"));
    saveIsoFile_->setChecked(true);
    QWidget* folderPage = MakeOutputFolderPage(folderOutput_,
                                               tr("Create a DVD folder or ISO to backup the source movie on "
                                                  "hard disk for future viewing or burning. "),
                                               saveIsoFile_);
    QWidget* mpegPage = MakeOutputFolderPage(mpegOutput_, tr("Make mpeg files"), nullptr);
    hdSize_ = new QComboBox;
    hdSize_->setAccessibleName(tr("Size"));
    // Each entry stores its QSize as item data, which Choices reads back.
    for (const QSize size : {EncoderFormat::DefaultHdSize(), QSize(1280, 720)})
        hdSize_->addItem(EncoderFormat::HdSizeText(size), size);
    QWidget* hdPage = MakeOutputFolderPage(
        hdOutput_,
        tr("Make an MP4 video file of each album (H.264 and AAC) for phones, smart TVs and video sites: "
           "album1.mp4, album2.mp4 ..."),
        hdSize_, tr("&Size:"));

    optionPages_->addWidget(burnVideoPage);
    optionPages_->addWidget(folderPage);
    optionPages_->addWidget(mpegPage);
    optionPages_->addWidget(MakeBurnFolderPage());
    optionPages_->addWidget(hdPage);
    layout->addWidget(optionPages_);
    return box;
}

QLabel* BurnPage::MakeContactLink() {
    auto* link = new QLabel(
        "<a href=\"contact\">" + tr("Have question or suggestion? Please contact us.") + "</a>", this);
    link->setAccessibleName(tr("Contact"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setToolTip(HelpLinks::kSupportAddress);
    connect(link, &QLabel::linkActivated, this, [this] { OpenUrl(HelpLinks::Contact()); });
    return link;
}

QWidget* BurnPage::MakeDrivePanel() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);

    drives_ = new QComboBox(panel);
    drives_->setAccessibleName(tr("Drive"));
    auto* refresh = MakeButton(tr("Refresh"), tr("Refresh"), panel);
    refresh->setToolTip(tr("Look for DVD drives again"));
    auto* eject = MakeButton(tr("Eject"), tr("Eject"), panel);
    eject->setToolTip(tr("Eject the disc of the chosen drive"));
    // Kept so that ShowDriveBusy can disable them.
    refresh_ = refresh;
    eject_ = eject;
    driveStatus_ = new QLabel(panel);
    driveStatus_->setAccessibleName(tr("Drive status"));
    speed_ = new QComboBox(panel);
    speed_->addItem(tr("Max"));
    speed_->setAccessibleName(tr("Speed"));
    speed_->setMinimumWidth(100);
    discName_ = new QLineEdit(tr("My Slideshow"), panel);
    discName_->setAccessibleName(tr("Disc Name"));
    // Kept for the burn row's label; one copy is all the recorder makes.
    copies_ = new QSpinBox(panel);
    copies_->setRange(1, 99);
    copies_->setAccessibleName(tr("Copies"));
    copies_->hide();

    grid->addWidget(MakeFieldLabel(tr("D&rive:"), drives_, panel), 0, 0);
    grid->addWidget(drives_, 0, 1, 1, 2);
    grid->addWidget(refresh, 0, 3);
    grid->addWidget(eject, 0, 4);
    // The status text stands on the speed row, spanning columns 2 to 4.
    grid->addWidget(driveStatus_, 1, 2, 1, 3);
    grid->addWidget(MakeFieldLabel(tr("S&peed:"), speed_, panel), 1, 0);
    grid->addWidget(speed_, 1, 1);
    grid->addWidget(MakeFieldLabel(tr("Disc &Name:"), discName_, panel), 2, 0);
    grid->addWidget(discName_, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    connect(refresh, &QPushButton::clicked, this, &BurnPage::RefreshDrives);
    connect(eject, &QPushButton::clicked, this, &BurnPage::Eject);
    connect(drives_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing the combo reports index -1, which is not passed to the burner.
        if (index >= 0) burner_.SetDriver(index);
    });
    return panel;
}

// `field` is a reference so that the caller's member (folderOutput_, mpegOutput_ or hdOutput_)
// receives the new line edit. The rows are the folder row, an optional option row, the note and an
// empty stretching row: row 1 for the option, 2 for the note and 3 for the stretch, or note 1 and
// stretch 2 without an option.
QWidget* BurnPage::MakeOutputFolderPage(QLineEdit*& field, const QString& note, QWidget* option,
                                        const QString& optionCaption) {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    field = MakeReadOnlyField(tr("Output Folder"), page);
    auto* browse = MakeButton(tr("Browse"), tr("Browse Output Folder"), page);
    auto* open = MakeButton(tr("Open"), tr("Open Output Folder"), page);
    grid->addWidget(MakeFieldLabel(tr("&Output Folder:"), field, page), 0, 0);
    grid->addWidget(field, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(open, 0, 3);
    int row = 1;
    if (option) {
        // Reparented here because saveIsoFile_ and hdSize_ are created without a parent.
        option->setParent(page);
        // A label is made only with a caption; the Save ISO check box carries its own text.
        if (!optionCaption.isEmpty()) grid->addWidget(MakeFieldLabel(optionCaption, option, page), row, 0);
        grid->addWidget(option, row++, 1, 1, 3, Qt::AlignLeft);
    }
    grid->addWidget(MakeNote(note, page), row++, 1, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    // The lambdas capture a copy of the pointer, not the reference parameter.
    QLineEdit* shown = field;
    connect(browse, &QPushButton::clicked, this, [this, shown] { BrowseOutputFolder(shown); });
    connect(open, &QPushButton::clicked, this, [this, shown] { OpenFolder(shown->text()); });
    return page;
}

QWidget* BurnPage::MakeSourcePanel() {
    auto* box = new QWidget(this);
    sourceGrid_ = new QGridLayout(box);
    sourceGrid_->setContentsMargins(0, 0, 0, 0);
    sourceGrid_->setHorizontalSpacing(8);
    sourceGrid_->setVerticalSpacing(10);
    sourceFolder_ = new QRadioButton(tr("DVD Folder"), box);
    // The radio buttons join the caption column so that the source field lines up with the other
    // pages' fields.
    firstColumn_.append(sourceFolder_);
    sourceFolder_->setAccessibleName(tr("DVD Folder"));
    sourceFolder_->setChecked(true);
    sourceIso_ = new QRadioButton(tr("DVD ISO"), box);
    firstColumn_.append(sourceIso_);
    sourceIso_->setAccessibleName(tr("DVD ISO"));
    auto* kinds = new QButtonGroup(box);
    kinds->addButton(sourceFolder_);
    kinds->addButton(sourceIso_);

    // Holds the source field with its buttons; ChooseSourceKind moves it between rows 0 and 1.
    sourceRow_ = new QWidget(box);
    auto* row = new QHBoxLayout(sourceRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    source_ = MakeReadOnlyField(tr("Source"), sourceRow_);
    auto* browse = MakeButton(tr("Browse"), tr("Browse Source"), sourceRow_);
    auto* open = MakeButton(tr("Open"), tr("Open Source"), sourceRow_);
    row->addWidget(source_, 1);
    row->addWidget(browse);
    row->addWidget(open);
    sourceHint_ = MakeNote(tr("Please select VIDEO_TS directory"), box);

    sourceGrid_->addWidget(sourceFolder_, 0, 0);
    sourceGrid_->addWidget(sourceIso_, 1, 0);
    sourceGrid_->addWidget(sourceRow_, 0, 1);
    sourceGrid_->addWidget(sourceHint_, 2, 1);
    sourceGrid_->setColumnStretch(1, 1);
    // Both rows keep their height whichever of them holds the field.
    sourceGrid_->setRowMinimumHeight(0, sourceRow_->sizeHint().height());
    sourceGrid_->setRowMinimumHeight(1, sourceRow_->sizeHint().height());

    connect(sourceFolder_, &QRadioButton::clicked, this, [this] { ChooseSourceKind(false); });
    connect(sourceIso_, &QRadioButton::clicked, this, [this] { ChooseSourceKind(true); });
    connect(browse, &QPushButton::clicked, this, &BurnPage::BrowseSource);
    connect(open, &QPushButton::clicked, this, [this] {
        // Opens the folder containing the source: /a/VIDEO_TS opens /a, and /a/x.iso also opens
        // /a.
        if (!source_->text().isEmpty()) OpenFolder(QFileInfo(source_->text()).absolutePath());
    });
    return box;
}

QWidget* BurnPage::MakeBurnFolderPage() {
    auto* page = new QWidget(optionPages_);
    burnFolderLayout_ = new QVBoxLayout(page);
    burnFolderLayout_->setSpacing(14);
    auto* separator = new QFrame(page);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    // The separator starts at index 0; the drive panel is later inserted above it.
    burnFolderLayout_->addWidget(separator);
    burnFolderLayout_->addWidget(MakeSourcePanel());
    burnFolderLayout_->addStretch(1);
    return page;
}

QLabel* BurnPage::MakeFieldLabel(const QString& caption, QWidget* field, QWidget* parent) {
    QLabel* label = FieldLabel(caption, field, parent);
    firstColumn_.append(label);
    return label;
}

QPushButton* BurnPage::MakeButton(const QString& caption, const QString& accessibleName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(accessibleName);
    button->setMinimumWidth(80);
    return button;
}

// The fields of every options page start at the same column.
void BurnPage::AlignFirstColumn() {
    // Every caption gets the widest hint: hints of 70, 95 and 88 make all of them 95 wide.
    int width = 0;
    for (QWidget* caption : firstColumn_)
        width = std::max(width, caption->sizeHint().width());
    for (QWidget* caption : firstColumn_)
        caption->setFixedWidth(width);
}

void BurnPage::SelectExportType(int type) {
    // Clamped to the pages that exist: -1 becomes 0, and 7 with five pages becomes 4.
    type = std::clamp(type, 0, optionPages_->count() - 1);
    exportType_->setCurrentIndex(type);
    optionPages_->setCurrentIndex(type);
    PlaceDrivePanel(type);
    // Each selection refills the page's output field from WorkFolder, replacing whatever it
    // showed.
    if (type == int(ExportType::MakeDvdFolder)) folderOutput_->setText(production_.WorkFolder);
    if (type == int(ExportType::MakeMpegFiles)) mpegOutput_->setText(production_.WorkFolder);
    if (type == int(ExportType::MakeHdVideo)) hdOutput_->setText(production_.WorkFolder);
}

// One drive panel serves both burning pages: it moves to the page shown.
void BurnPage::PlaceDrivePanel(int type) {
    // Any other type leaves the panel where it is, on a page that is not shown.
    if (type == kBurnVideoDvd)
        burnVideoLayout_->insertWidget(0, drivePanel_);
    else if (type == kBurnFolderOrIso)
        burnFolderLayout_->insertWidget(0, drivePanel_);
    drivePanel_->show(); // a widget given a new parent starts hidden
}

// On a wide window the boxes keep a readable width, centred.
void BurnPage::resizeEvent(QResizeEvent* event) {
    // A 1200-pixel-wide page gets (1200 - 900) / 2 = 150 on each side; at 800 wide the result is
    // negative, so kMargin (4) is used.
    const int side = std::max(kMargin, (width() - kContentMaximumWidth) / 2);
    layout_->setContentsMargins(side, kMargin, side, kMargin);
    QWidget::resizeEvent(event);
}

void BurnPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing scans; later ones keep the list until Refresh is pressed.
    if (!drivesScanned_) RefreshDrives();
}

void BurnPage::RefreshDrives() {
    drivesScanned_ = true;
    // Installed for each scan: the burner may serve more than one burn page
    // (the wizard has its own), and the scan's list belongs to the page that asked.
    burner_.OnGetDeviceDone = [self = QPointer<BurnPage>(this), post = post_](TCMD&,
                                                                              const QStringList& names) {
        post([self, names] {
            if (self) self->ShowDrives(names);
        });
    };
    // The tool paths are set again on every refresh.
    burner_.SetExe(AppPaths::Tool("xorrecord"), AppPaths::Tool("genisoimage"));
    // The busy status is shown only when GetDriverID returns true; ShowDrives clears it again.
    if (burner_.GetDriverID()) ShowDriveBusy(tr("Looking for drives..."));
}

void BurnPage::ShowDrives(const QStringList& names) {
    // Clears the busy state first, so the controls are enabled again before the combo is filled.
    ShowDriveBusy({});
    drives_->clear();
    // Clearing reports index -1, which the drive handler skips; the first name then becomes
    // current and is passed to the burner as drive 0.
    drives_->addItems(names);
    if (!names.isEmpty()) drives_->setCurrentIndex(0);
}

// The recorder takes seconds to eject a real drive's disc: it runs on the
// page's worker, the page shows the drive busy meanwhile.
void BurnPage::Eject() {
    // A disabled Eject button means drive work is still running, so a second eject is refused.
    if (drives_->count() == 0 || !eject_->isEnabled()) return;
    ShowDriveBusy(tr("Ejecting the disc..."));
    // The worker holds a reference to the burner, a QPointer to the page and a copy of post_; its
    // result reaches the page only through post.
    driveWork_.Start([&burner = burner_, self = QPointer<BurnPage>(this), post = post_] {
        const bool ejected = burner.Eject();
        const QString failure =
            ejected ? QString() : burner.Output().mid(burner.Output().size() - 3).join('\n');
        post([self, ejected, failure] {
            if (self) self->EjectDone(ejected, failure);
        });
    });
}

void BurnPage::EjectDone(bool ejected, const QString& failure) {
    ShowDriveBusy({});
    if (!ejected)
        prompter_.message(tr("The disc could not be ejected.\n") + failure, tr("Note"),
                          Prompter::Icon::Warning);
}

void BurnPage::ShowDriveBusy(const QString& status) {
    // An empty status means idle: the controls are enabled and the cursor reset; any text disables
    // Eject, Refresh and the drive list and shows a busy cursor.
    const bool busy = !status.isEmpty();
    driveStatus_->setText(status);
    for (QWidget* control : std::initializer_list<QWidget*>{eject_, refresh_, drives_})
        control->setEnabled(!busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void BurnPage::BrowseOutputFolder(QLineEdit* field) {
    const QString folder = prompter_.chooseFolder(tr(kChooseFolderTitle), ChooserStartFolder());
    // An empty result means the chooser was cancelled, and nothing changes.
    if (folder.isEmpty()) return;
    field->setText(folder);
    // The chosen folder also becomes the production's work folder, so it is saved before it is
    // remembered.
    production_.SetWorkFolder(folder);
    RememberChosenFolder(folder);
    SaveSettings();
}

// The folder chosen last on this page, unless the work folder was moved
// elsewhere since (the settings dialog): then that is the newer choice.
QString BurnPage::ChooserStartFolder() const {
    // Example: a pick of /a made while the work folder was /w starts the next chooser at /a; once
    // the settings move the work folder to /x, it starts at /x.
    if (lastChosenFolder_.isEmpty() || production_.WorkFolder != workFolderAtLastChoice_)
        return production_.WorkFolder;
    return lastChosenFolder_;
}

void BurnPage::RememberChosenFolder(const QString& folder) {
    lastChosenFolder_ = folder;
    workFolderAtLastChoice_ = production_.WorkFolder;
}

void BurnPage::OpenFolder(const QString& folder) {
    if (!folder.isEmpty()) OpenUrl(QUrl::fromLocalFile(folder));
}

// The source field and its buttons stand on the row of the chosen entry.
void BurnPage::ChooseSourceKind(bool iso) {
    // Moves the row next to the chosen radio button: row 0 for a folder, row 1 for an ISO.
    sourceGrid_->removeWidget(sourceRow_);
    sourceGrid_->addWidget(sourceRow_, iso ? 1 : 0, 1);
    sourceHint_->setVisible(!iso);
    // A folder source is refilled from the production's DVDFolder; an ISO keeps the current text.
    if (!iso) source_->setText(production_.DVDFolder);
}

void BurnPage::BrowseSource() {
    QString chosen;
    if (sourceIso_->isChecked()) {
        // The ISO chooser starts from the current source text.
        chosen =
            prompter_.chooseOpenFile(tr("Please choose ISO file"), source_->text(), tr("DVD ISO (*.iso)"));
    } else {
        chosen = prompter_.chooseFolder(tr(kChooseFolderTitle), ChooserStartFolder());
        // Only folder choices are remembered; an ISO pick does not change the starting folder.
        if (!chosen.isEmpty()) RememberChosenFolder(chosen);
    }
    if (!chosen.isEmpty()) source_->setText(chosen);
}

ExportChoices BurnPage::Choices() const {
    ExportChoices choices;
    // Relies on the combo entries following the order of ExportType.
    choices.type = ExportType(exportType_->currentIndex());
    choices.saveIsoFile = saveIsoFile_->isChecked();
    choices.mpegOutputFolder = mpegOutput_->text();
    choices.hdOutputFolder = hdOutput_->text();
    choices.hdSize = hdSize_->currentData().toSize();
    choices.sourceIsIso = sourceIso_->isChecked();
    choices.source = source_->text();
    choices.copies = QString::number(copies_->value());
    choices.discName = discName_->text();
    return choices;
}

// A burn's disc check runs on the workflow's worker: the page shows the
// drive busy and takes no second Start until the run began or was refused.
void BurnPage::Start() {
    // The export form is made on the first Start and parented to the top window.
    if (!exportForm_) exportForm_ = new ExportForm(workflow_, production_, window());
    // Recorded so that Started saves the settings only when the run changed the DVD number.
    const int32_t numberBefore = production_.DVDNumber;
    // Start stays disabled until Started enables it again.
    startButton_->setEnabled(false);
    const bool checking =
        workflow_.StartAfterDiscCheck(Choices(), [self = QPointer<BurnPage>(this),
                                                  numberBefore](bool started, const ExportChoices& choices) {
            if (self) self->Started(started, choices, numberBefore);
        });
    if (checking) ShowDriveBusy(tr("Checking the disc..."));
}

void BurnPage::Started(bool started, const ExportChoices& choices, int32_t numberBefore) {
    ShowDriveBusy({});
    startButton_->setEnabled(true);
    source_->setText(choices.source); // a DVD folder becomes the folder holding its VOB files
    if (production_.DVDNumber != numberBefore) SaveSettings();
    // The run form is shown only when the workflow reports a start.
    if (started) exportForm_->ShowRun();
}

// The main window's save. It works on a copy: a run may be reading the
// production object, and the save sets its folders again.
void BurnPage::SaveSettings() {
    // The copy is what the save changes and writes, so the production object a run may be reading
    // is left alone.
    TProject settings = production_;
    QString error;
    if (!Settings::SaveFromMainWindow(settings, AppPaths::ConfigFile(), &error))
        prompter_.message(error, tr("Note"), Prompter::Icon::Warning);
}
