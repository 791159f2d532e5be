/*
 * Builds the Add Photos page and routes its gestures to the AlbumWorkspace. The album list and
 * photo grid show the workspace's models, while selections, clicks and the Delete key call
 * workspace methods; SelectAlbumEntry, FocusPhoto and SelectPhotos let callers move the views to
 * match the workspace. One Add menu serves Add Album, Add Photo and the grid's context menu:
 * OfferAdding stores in addToNewAlbum_ which of them opened it, and the menu's queued actions read
 * that flag when they run. The Add Pictures dialog keeps the last folder and filter between calls.
 */
#include "ui/AddPhotosPage.h"
#include "ui/AlbumListDelegate.h"
#include "ui/PhotoGridDelegate.h"
#include "ui/QtPrompter.h"
#include "workflow/AlbumWorkspace.h"
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

AddPhotosPage::AddPhotosPage(AlbumWorkspace& workspace, QWidget* parent)
    : QWidget(parent), workspace_(workspace) {
    albumList_ = new QListView(this);
    albumList_->setAccessibleName(tr("Albums"));
    albumList_->setModel(&workspace_.AlbumList());
    albumList_->setItemDelegate(new AlbumListDelegate(albumList_));
    albumList_->setUniformItemSizes(true);
    albumList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    albumList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fixed at the delegate's cell width plus 24 pixels, so the album column does not stretch with
    // the window.
    albumList_->setFixedWidth(AlbumListDelegate::kCell.width() + 24);
    // Each change of the current entry, by mouse or keyboard, selects that row in the workspace;
    // an invalid current index passes row -1.
    connect(albumList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { workspace_.SelectAlbum(current.row()); });

    auto* up = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    up->setAccessibleName(tr("Up"));
    up->setToolTip(tr("Move the album up"));
    auto* down = new QToolButton(this);
    down->setArrowType(Qt::DownArrow);
    down->setAccessibleName(tr("Down"));
    down->setToolTip(tr("Move the album down"));
    // Only a direction of -1 or +1 is given; the workspace decides which album moves.
    connect(up, &QToolButton::clicked, this, [this] { workspace_.MoveAlbum(-1); });
    connect(down, &QToolButton::clicked, this, [this] { workspace_.MoveAlbum(+1); });

    photoGrid_ = new QListView(this);
    photoGrid_->setAccessibleName(tr("Photos"));
    photoGrid_->setModel(&workspace_.PhotoGrid());
    photoGrid_->setItemDelegate(new PhotoGridDelegate(photoGrid_));
    // A wrapping list rather than icon mode: there every drop, also one on
    // empty space, goes to the model and reorders the album; icon mode would
    // only move an icon on the screen.
    photoGrid_->setViewMode(QListView::ListMode);
    photoGrid_->setFlow(QListView::LeftToRight);
    photoGrid_->setWrapping(true);
    photoGrid_->setResizeMode(QListView::Adjust);
    photoGrid_->setUniformItemSizes(true);
    // A grid size equal to the delegate's cell keeps every cell the same, matching the uniform
    // item sizes.
    photoGrid_->setGridSize(PhotoGridDelegate::kCell);
    // Shift and Ctrl selection build the set that SelectedRows hands to DeletePhotos.
    photoGrid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    photoGrid_->setDragDropMode(QAbstractItemView::DragDrop);
    // A drag inside the grid moves the photos rather than copying them.
    photoGrid_->setDefaultDropAction(Qt::MoveAction);
    photoGrid_->setDropIndicatorShown(true);
    photoGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees the Delete key before the list view does; see eventFilter.
    photoGrid_->installEventFilter(this);
    // A double click makes that photo the album's thumbnail.
    connect(photoGrid_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { workspace_.SetThumbPhoto(index.row()); });
    // At the pointer, or at the focused photo for the keyboard's menu key.
    connect(photoGrid_, &QListView::customContextMenuRequested, this,
            [this](const QPoint& at) { OfferAdding(true, photoGrid_->viewport()->mapToGlobal(at)); });

    // Created before any AddButton call, which parents each button to commands_ and appends it to
    // this layout.
    commands_ = new QWidget(this);
    auto* commandLayout = new QHBoxLayout(commands_);
    commandLayout->setContentsMargins(0, 0, 0, 0);
    addMenu_ = MakeAddMenu();
    QPushButton* addAlbum = AddButton(tr("Add Album"), tr("Make a new album from pictures or a folder"));
    connect(addAlbum, &QPushButton::clicked, this, [this, addAlbum] {
        // OfferAdding repeats this check; here it also keeps the click from doing anything else.
        // The menu opens just below the button.
        if (workspace_.MayCreateAlbum()) OfferAdding(true, BelowOf(addAlbum));
    });
    QPushButton* addPhoto = AddButton(tr("Add Photo"), tr("Add pictures or a folder to the selected album"));
    connect(addPhoto, &QPushButton::clicked, this, [this, addPhoto] {
        // The workspace picks the target: NewAlbum goes straight to the file dialog for a new
        // album, CurrentAlbum offers the menu for the current one, and any other answer does
        // nothing.
        const auto target = workspace_.AddPhotoTarget();
        if (target == AlbumWorkspace::AddTarget::NewAlbum)
            AddPicturesFromDialog(true);
        else if (target == AlbumWorkspace::AddTarget::CurrentAlbum)
            OfferAdding(false, BelowOf(addPhoto));
    });
    connect(AddButton(tr("Delete Album"), tr("Delete the selected album")), &QPushButton::clicked, this,
            [this] { workspace_.DeleteSelectedAlbum(); });
    connect(AddButton(tr("Delete Photo"), tr("Delete the selected photos (Delete key)")),
            &QPushButton::clicked, this, [this] {
                // Nothing is deleted without a focused photo, even when a selection exists; the
                // Delete key follows the same rule.
                if (FocusedRow() >= 0) workspace_.DeletePhotos(SelectedRows());
            });
    connect(
        AddButton(tr("Thumb"), tr("Show the focused photo on the album and its menu button (double click)")),
        &QPushButton::clicked, this, [this] { workspace_.SetThumbPhoto(FocusedRow()); });
    // The stretch after the last button keeps the buttons packed to the left.
    commandLayout->addStretch(1);

    auto* albumColumn = new QVBoxLayout;
    albumColumn->addWidget(ListTitle(tr("Albums")));
    albumColumn->addWidget(albumList_, 1);
    auto* arrows = new QHBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(up);
    arrows->addWidget(down);
    arrows->addStretch(1);
    albumColumn->addLayout(arrows);
    auto* photoColumn = new QVBoxLayout;
    // The title row of the grid also holds the slide dialogs' buttons.
    photoCommands_ = new QHBoxLayout;
    QLabel* photosTitle = ListTitle(tr("Photos of the album"));
    // A Minimum policy lets the title take more room but never less than its hint as command
    // buttons are added beside it.
    photosTitle->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    photoCommands_->addWidget(photosTitle);
    photoCommands_->addStretch(1);
    photoColumn->addLayout(photoCommands_);
    photoColumn->addWidget(photoGrid_, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(albumColumn);
    // Only the photo column stretches, so the album column keeps its fixed width.
    lists->addLayout(photoColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commands_);
    layout->addLayout(lists, 1);
}

QLabel* AddPhotosPage::ListTitle(const QString& text) {
    auto* title = new QLabel(text, this);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    return title;
}

// Buttons are appended in call order, so they appear in the order the constructor makes them, all
// before the stretch added afterwards.
QPushButton* AddPhotosPage::AddButton(const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, commands_);
    button->setAccessibleName(caption);
    button->setToolTip(hint);
    commands_->layout()->addWidget(button);
    return button;
}

// Appended after the stretch in the title row, so these buttons gather at its right end.
QPushButton* AddPhotosPage::AddCommandButton(const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, this);
    button->setAccessibleName(caption);
    button->setToolTip(hint);
    // Never narrower than its caption: a longer word in another language
    // widens the window rather than being cut.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    photoCommands_->addWidget(button);
    return button;
}

// One menu for both buttons and the grid's context menu; it remembers which
// asked. Its commands run from the event loop once the menu has closed, so a
// click, a key or an accessibility action on them returns at once while the
// chooser they open waits for the user.
QMenu* AddPhotosPage::MakeAddMenu() {
    auto* menu = new QMenu(tr("Add"), this);
    menu->setAccessibleName(tr("Add"));
    QAction* pictures = menu->addAction(tr("Add &Pictures"));
    QAction* directory = menu->addAction(tr("Add &Directory"));
    // Each slot reads addToNewAlbum_ when it runs, so it uses the value OfferAdding stored for the
    // latest popup.
    connect(
        pictures, &QAction::triggered, this, [this] { AddPicturesFromDialog(addToNewAlbum_); },
        Qt::QueuedConnection);
    connect(
        directory, &QAction::triggered, this, [this] { workspace_.ChooseAndAddDirectory(addToNewAlbum_); },
        Qt::QueuedConnection);
    return menu;
}

QPoint AddPhotosPage::BelowOf(const QWidget* button) {
    // The button's bottom-left corner on the screen: a 30-pixel-high button whose corner is at
    // screen (100, 200) gives (100, 230).
    return button->mapToGlobal(QPoint(0, button->height()));
}

void AddPhotosPage::OfferAdding(bool newAlbum, QPoint at) {
    // No menu while an adding run is in progress, nor for a new album the workspace refuses;
    // addToNewAlbum_ is then left as it was.
    if (workspace_.Adding()) return;
    if (newAlbum && !workspace_.MayCreateAlbum()) return;
    addToNewAlbum_ = newAlbum;
    addMenu_->popup(at);
    // The first action, Add Pictures, is made active so Enter picks it at once.
    addMenu_->setActiveAction(addMenu_->actions().front());
}

void AddPhotosPage::AddPicturesFromDialog(bool newAlbum) {
    // The dialog starts in the folder of the last accepted pick; before the first pick that folder
    // is empty.
    QFileDialog dialog(this, tr("Add Pictures"), lastPictureFolder_);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // The captions stand for their long pattern lists.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(QtPrompter::StartingWith(AlbumWorkspace::PictureFilters(), lastPictureFilter_));
    QtPrompter::NameFileDialogParts(dialog);
    // A cancelled or empty choice leaves the remembered folder and filter untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return;
    lastPictureFilter_ = dialog.selectedNameFilter();
    // The folder of the first chosen file becomes the next starting folder.
    lastPictureFolder_ = QFileInfo(files.front()).absolutePath();
    workspace_.AddPictures(files, newAlbum);
}

void AddPhotosPage::SelectAlbumEntry(int album) {
    const QModelIndex index = workspace_.AlbumList().index(album);
    // Blocked so that currentChanged does not call SelectAlbum back into the workspace; the view
    // hears of selection changes through the same signals, hence the explicit repaint.
    const QSignalBlocker blocker(albumList_->selectionModel());
    albumList_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    albumList_->viewport()->update();
}

void AddPhotosPage::FocusPhoto(int row) {
    const QModelIndex index = workspace_.PhotoGrid().index(row);
    // ClearAndSelect replaces any earlier selection; row -1 gives an invalid index, which clears
    // the selection and the focus without scrolling.
    photoGrid_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (index.isValid()) photoGrid_->scrollTo(index);
}

void AddPhotosPage::SelectPhotos(const QList<int>& rows) {
    // Focusing the first row clears the old selection; the loop then adds every row, the first one
    // included.
    FocusPhoto(rows.isEmpty() ? -1 : rows.front());
    QItemSelectionModel* selection = photoGrid_->selectionModel();
    for (int row : rows)
        selection->select(workspace_.PhotoGrid().index(row), QItemSelectionModel::Select);
}

QList<int> AddPhotosPage::SelectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : photoGrid_->selectionModel()->selectedIndexes())
        rows.append(index.row());
    return rows;
}

int AddPhotosPage::FocusedRow() const {
    const QModelIndex current = photoGrid_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool AddPhotosPage::eventFilter(QObject* watched, QEvent* event) {
    // Only Delete on the grid is consumed; returning true keeps the view from handling that key,
    // and every other event goes on to the base filter.
    if (watched == photoGrid_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (FocusedRow() >= 0) workspace_.DeletePhotos(SelectedRows());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
