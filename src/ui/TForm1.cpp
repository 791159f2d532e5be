/*
 * Builds the main window and wires its parts: it creates the production object, the burner and the
 * menu control, then the workspace, preview player, menu editor and picture feed that work on
 * them, each handed Post to get back to the UI thread. The three pages live in a stacked widget as
 * photos, menu, burn, so page numbers 1..3 are indices 0..2. As the workspace's view it takes the
 * workspace's callbacks and forwards them to the pages, the progress form and the size bar. While
 * photos are being added, closing is refused, Escape cancels and minimizing is undone.
 */
#include "ui/TForm1.h"
#include "burn/TCDDVDBurner.h"
#include "core/AppPaths.h"
#include "media/TBassPlay.h"
#include "production/TDVDMenu.h"
#include "production/TDovodAZI.h"
#include "ui/AddPhotoForm.h"
#include "ui/AddPhotosPage.h"
#include "ui/BurnPage.h"
#include "ui/MenuPage.h"
#include "ui/QtPrompter.h"
#include "ui/SlideEditCommands.h"
#include "workflow/AlbumWorkspace.h"
#include "workflow/MenuEditor.h"
#include "workflow/MenuPictureFeed.h"
#include "workflow/PreviewPlayer.h"
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

const QString TForm1::kCaption = QStringLiteral("Quendra DVD Slideshow ");

// This window owns the message-box prompter it makes.
TForm1::TForm1(QWidget* parent) : TForm1(std::make_unique<QtPrompter>(this), nullptr, parent) {}

TForm1::TForm1(Prompter& prompter, QWidget* parent) : TForm1(nullptr, &prompter, parent) {}

// prompter_ points at the caller's prompter when one is given, otherwise at the owned one.
TForm1::TForm1(std::unique_ptr<Prompter> ownPrompter, Prompter* prompter, QWidget* parent)
    : QMainWindow(parent), ownPrompter_(std::move(ownPrompter)),
      prompter_(prompter ? prompter : ownPrompter_.get()), production_(std::make_unique<TDovodAZI>()),
      burner_(std::make_unique<TCDDVDBurner>()), menu_(std::make_unique<TDVDMenu>()) {
    setWindowTitle(kCaption);
    menuFeed_ = std::make_unique<MenuPictureFeed>(
        *menu_, [this](std::function<void()> work) { Post(std::move(work)); });
    setMinimumSize(760, 560);
    resize(800, 600);
    AlbumWorkspaceView& view = *this;
    workspace_ =
        std::make_unique<AlbumWorkspace>(*production_, *menu_, *prompter_, view,
                                         [this](std::function<void()> work) { Post(std::move(work)); });
    // Busy is read with an atomic load, so the flag can be asked while production works on another
    // thread.
    workspace_->ProductionRunning = [this] { return production_->Busy.load(); };
    menuMusic_ = std::make_unique<TBassPlay>();
    player_ = std::make_unique<PreviewPlayer>(*production_, *menu_, *menuMusic_,
                                              [this](std::function<void()> work) { Post(std::move(work)); });
    workspace_->PlayerPoweredOn = [this] { return player_->PoweredOn(); };
    menuEditor_ = std::make_unique<MenuEditor>(
        *production_, *menu_, *prompter_, [this](std::function<void()> work) { Post(std::move(work)); },
        AppPaths::MenuBackFolder());
    // The editor gets the workspace's history before it loads the menu pictures.
    AppPaths::SeedMenuBackFolder();
    menuEditor_->History = &workspace_->History();
    menuEditor_->LoadPictures();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    pages_ = new QStackedWidget(central);
    // The add-photos page goes in at index 0 and the burn page at index 1; the menu page inserted
    // at index 1 below pushes burn to 2.
    addPhotosPage_ = new AddPhotosPage(*workspace_, pages_);
    burnPage_ = new BurnPage(*this, pages_);
    pages_->addWidget(addPhotosPage_);
    pages_->addWidget(burnPage_);
    layout->addWidget(pages_, 1);
    layout->addWidget(MakeSizeBar());
    layout->addWidget(MakeStepButtons());
    setCentralWidget(central);
    // The slide commands own the audio, texts and adjust dialogs that the menu page borrows.
    slideEditCommands_ = new SlideEditCommands(*production_, *workspace_, *prompter_, *addPhotosPage_, this);
    const MenuPage::Dialogs dialogs{slideEditCommands_->AudioForm(), slideEditCommands_->TextsForm(),
                                    slideEditCommands_->AdjustForm()};
    menuPage_ = new MenuPage(*menuEditor_, *menu_, *production_, *prompter_, dialogs, this, pages_);
    menuPage_->AttachPlayer(*player_);
    pages_->insertWidget(1, menuPage_);
    // At least what the pages need in the user's language, so that longer
    // words widen the window rather than being cut. Measured with the
    // style's fonts (polished first) and afresh: buttons added to a page
    // after its layout was made leave the outer layouts' sizes stale.
    ensurePolished();
    for (QLayout* layout : findChildren<QLayout*>())
        layout->invalidate();
    // The measured minimum, but never smaller than 760x560.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(760, 560)));
    addPhotoForm_ = new AddPhotoForm(this);
    connect(addPhotoForm_, &AddPhotoForm::CancelRequested, this, [this] { workspace_->CancelAdding(); });
    // Starts on page 1: its step button disabled, the other two enabled and the size bar shown.
    PageChanged(1);
    workspace_->UpdateSizeEstimate();
}

TForm1::~TForm1() {
    // What works on the project goes before the project: the slide dialogs
    // (and their preview) with the menu page that borrows them, the burn
    // page's run, the preview player, then the menu pictures' and the
    // workspace's thumbnail work; the production object and the burner go last.
    delete menuPage_;
    delete slideEditCommands_;
    delete burnPage_;
    player_.reset();
    menuEditor_.reset();
    workspace_.reset();
    menuFeed_.reset();
}

void TForm1::Post(std::function<void()> work) {
    // Queued even from the UI thread, so posted work always waits for the event loop and runs in
    // posting order.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

int TForm1::ActivePage() const {
    // Index 0..2 becomes page 1..3.
    return pages_->currentIndex() + 1;
}

QWidget* TForm1::MakeStepButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // QT_TR_NOOP only marks the texts for translation; tr translates them where the buttons are
    // made.
    const char* captions[] = {QT_TR_NOOP("1 Photos"), QT_TR_NOOP("2 Menu"), QT_TR_NOOP("3 Burn")};
    const char* hints[] = {QT_TR_NOOP("Gather photos into albums"),
                           QT_TR_NOOP("Edit the disc menu and preview the disc"),
                           QT_TR_NOOP("Burn a DVD, make a DVD folder, an ISO image or MPEG files")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(tr(captions[i]), row);
        button->setObjectName(QString("MorvikButton%1").arg(i + 1));
        button->setAccessibleName(tr(captions[i]));
        button->setToolTip(tr(hints[i]));
        button->setMinimumHeight(44);
        QFont font = button->font();
        font.setPointSizeF(font.pointSizeF() * 1.3);
        font.setBold(true);
        button->setFont(font);
        // A click asks the workspace to show the page rather than switching the stack here.
        connect(button, &QPushButton::clicked, this, [this, i] { workspace_->ShowPage(i + 1); });
        layout->addWidget(button);
        stepButtons_[size_t(i)] = button;
    }
    return row;
}

QWidget* TForm1::MakeSizeBar() {
    sizeRow_ = new QWidget(this);
    auto* layout = new QHBoxLayout(sizeRow_);
    layout->setContentsMargins(0, 0, 0, 0);
    sizeBar_ = new QProgressBar(sizeRow_);
    // Megabytes of 1,000,000 bytes: the bar is full where the disc is.
    sizeBar_->setRange(0, 4700);
    sizeBar_->setTextVisible(false);
    sizeBar_->setMaximumHeight(14);
    sizeBar_->setAccessibleName(tr("Disc size"));
    // The mark uses the user's decimal separator, e.g. "| 4,7GB" where a comma is used.
    auto* mark = new QLabel("| " + QLocale().toString(4.7, 'f', 1) + "GB", sizeRow_);
    layout->addWidget(sizeBar_, 1);
    layout->addWidget(mark);
    return sizeRow_;
}

// The page is disabled and the progress form is shown over the window until AddingFinished.
void TForm1::AddingStarted(bool cancellable) {
    addPhotosPage_->setEnabled(false);
    addPhotoForm_->ShowOver(this, cancellable);
}

void TForm1::AddingProgress(int percent) {
    addPhotoForm_->SetProgress(percent);
}

void TForm1::AddingFinished() {
    addPhotoForm_->hide();
    addPhotosPage_->setEnabled(true);
}

void TForm1::CurrentAlbumChanged(int album) {
    addPhotosPage_->SelectAlbumEntry(album);
}

void TForm1::SelectPhotos(const QList<int>& rows) {
    addPhotosPage_->SelectPhotos(rows);
}

void TForm1::FocusPhoto(int row) {
    addPhotosPage_->FocusPhoto(row);
}

void TForm1::SizeEstimateChanged(const QString& hint, int megabytes) {
    // Clamped so an estimate past the disc fills the bar: 5200 MB shows as 4700, a negative value
    // as 0.
    sizeBar_->setValue(std::clamp(megabytes, 0, sizeBar_->maximum()));
    sizeBar_->setToolTip(hint);
}

// `page` must be 1..3: the current page's step button is disabled and raised, the size bar is
// shown only on page 1, and entering page 3 selects export type 0.
void TForm1::PageChanged(int page) {
    pages_->setCurrentIndex(page - 1);
    for (int i = 0; i < 3; ++i)
        stepButtons_[size_t(i)]->setEnabled(i != page - 1);
    stepButtons_[size_t(page - 1)]->raise();
    sizeRow_->setVisible(page == 1);
    if (page == 3) burnPage_->SelectExportType(0);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing is refused while adding, then when OnCloseRequest is set and answers false.
    if (workspace_->Adding() || (OnCloseRequest && !OnCloseRequest())) {
        event->ignore();
        return;
    }
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Escape while adding cancels it and goes no further; other keys take the default handling.
    if (event->key() == Qt::Key_Escape && workspace_->Adding()) {
        workspace_->CancelAdding();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// Minimizing is ignored while pictures are being added.
void TForm1::changeEvent(QEvent* event) {
    // workspace_ is checked because change events such as the title change arrive while the
    // constructor runs, before the workspace exists.
    if (event->type() == QEvent::WindowStateChange && workspace_ && workspace_->Adding() &&
        (windowState() & Qt::WindowMinimized))
        setWindowState(windowState() & ~Qt::WindowMinimized);
    QMainWindow::changeEvent(event);
}
