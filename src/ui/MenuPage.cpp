/*
 * Builds the menu editing page and keeps it in step with MenuEditor and, once attached, the
 * preview player. The constructor lays out the preview area with the TDVDMenuWidget, the command
 * buttons and the picture column, then wires the caption dialog to the undo history and the
 * editor's picture selection back to the list. Each editing control joins editingControls_ as it
 * is made, so setEditingEnabled greys them together. AttachPlayer lays the album screen over the
 * menu's place, and FitPreviewArea grows the area and window whenever the menu widget moves or
 * resizes or the player changes.
 */
#include "ui/MenuPage.h"
#include "core/TProject.h"
#include "production/TDVDMenu.h"
#include "render/WindowsColor.h"
#include "ui/MenuPictureDelegate.h"
#include "ui/PlayerPanel.h"
#include "ui/PreviewScreen.h"
#include "ui/TAdjustForm.h"
#include "ui/TAudioForm.h"
#include "ui/TDVDMenuWidget.h"
#include "ui/TTextForm.h"
#include "ui/TTextsForm.h"
#include "workflow/MenuEditor.h"
#include "workflow/PreviewPlayer.h"
#include "workflow/ProjectHistory.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

MenuPage::MenuPage(MenuEditor& editor, TDVDMenu& menu, TProject& project, Prompter& prompter, Dialogs dialogs,
                   QWidget* dialogParent, QWidget* parent)
    : QWidget(parent), editor_(editor), menu_(menu), project_(project), dialogs_(dialogs) {
    // The caption dialog shares the editor's history, when there is one, and its FollowHistory
    // runs on each index change of the undo stack.
    captionForm_ = new TTextForm(menu_, prompter, dialogParent);
    captionForm_->Caption().History = editor_.History;
    if (editor_.History)
        connect(&editor_.History->Stack(), &QUndoStack::indexChanged, captionForm_,
                &TTextForm::FollowHistory);

    auto* commands = new QHBoxLayout;
    // Each command button goes through CommandButton, so it lands in editingControls_ and is
    // greyed with the rest while the player runs.
    const auto addCommand = [&](const QString& caption, const QString& hint) {
        QPushButton* button = CommandButton(caption, hint);
        commands->addWidget(button);
        return button;
    };
    connect(addCommand(tr("Music"), tr("Choose the music of the disc menu")), &QPushButton::clicked, this,
            &MenuPage::Music);
    connect(addCommand(tr("Text"), tr("Put texts on the menu background")), &QPushButton::clicked, this,
            &MenuPage::Text);
    connect(addCommand(tr("Adjust"), tr("Adjust the colours of the menu background")), &QPushButton::clicked,
            this, &MenuPage::Adjust);
    // Reset is kept as a pointer because the caption dialog is placed from its bottom edge.
    QPushButton* reset = addCommand(tr("Reset"), tr("Put the album buttons back in their places"));
    connect(reset, &QPushButton::clicked, this, [this] { editor_.ResetLayout(); });
    commands->addStretch(1);

    // The menu with its commands on the left, the pictures and the player
    // on the right.
    auto* menuColumn = new QVBoxLayout;
    menuColumn->addWidget(MakePreviewArea());
    menuColumn->addLayout(commands);
    menuColumn->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(menuColumn);
    layout->addWidget(MakePictureColumn(), 1);

    // The signal passes the menu button's index; the dialog's left edge is the preview area's left
    // edge in screen coordinates.
    connect(menuWidget_, &TDVDMenuWidget::buttonDoubleClicked, this, [this, reset](int button) {
        // Below the menu and its commands rather than over them, so every
        // change shows at once; placed before it shows, so the window
        // manager puts its frame there.
        const int below = reset->mapToGlobal(QPoint(0, reset->height() + 6)).y();
        captionForm_->Edit(button, QPoint(previewArea_->mapToGlobal(QPoint(0, 0)).x(), below));
    });
    // The editor asks the page to select a row of the picture list.
    editor_.OnSelectPicture = [this](int row) { SelectPicture(row); };
    // Starts on the current background's row, or row 0 when BackgroundRow is negative;
    // SelectPicture ignores a row the model lacks.
    SelectPicture(std::max(editor_.BackgroundRow(), 0));
}

MenuPage::~MenuPage() {
    // Cleared so the editor no longer calls into a page that is gone.
    editor_.OnSelectPicture = nullptr;
}

QWidget* MenuPage::MakePreviewArea() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    previewArea_ = new QWidget(column);
    previewArea_->setAccessibleName(tr("Menu preview"));
    // Starts at kPreviewArea; FitPreviewArea only ever makes it larger than that.
    previewArea_->setFixedSize(kPreviewArea);
    // Filled with the palette's Window colour, which showEvent sets to the project's background
    // colour.
    previewArea_->setAutoFillBackground(true);
    // Placed by the control's bounds, not by a layout.
    menuWidget_ = new TDVDMenuWidget(menu_, previewArea_);
    menuWidget_->installEventFilter(this); // the area follows the menu's size
    auto* hint = new QLabel(tr("DoubleClick the album to edit the text."), column);
    hint->setAlignment(Qt::AlignHCenter);
    hint->setWordWrap(true);       // longer in other languages than the picture is wide
    editingControls_.append(hint); // greyed while the player has the menu
    layout->addWidget(previewArea_);
    layout->addWidget(hint);
    return column;
}

bool MenuPage::eventFilter(QObject* watched, QEvent* event) {
    // Any move or resize of the menu widget refits the area; the event still goes on to the
    // widget.
    if (watched == menuWidget_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        FitPreviewArea();
    return QWidget::eventFilter(watched, event);
}

// A 16:9 menu is wider than the 4:3 area: the area grows to hold it, and the
// album screen takes the menu's size.
void MenuPage::FitPreviewArea() {
    const QRect menu = menuWidget_->geometry();
    // The area must reach the menu's right and bottom edges plus 4 pixels, and never falls below
    // kPreviewArea. Example: a menu at (20, 15) sized 360x288 needs 384x307, so 364x274 grows to
    // 384x307.
    const QSize size =
        kPreviewArea.expandedTo(QSize(menu.x() + menu.width(), menu.y() + menu.height()) + QSize(4, 4));
    // The album screen takes the player's screen size before the early return, so it follows the
    // player even when the area keeps its size.
    if (screen_ && player_) screen_->setFixedSize(player_->ScreenSize());
    // An unchanged size ends here, so the queued relayout is scheduled only when the area really
    // grows.
    if (previewArea_->size() == size) return;
    previewArea_->setFixedSize(size);
    // The window grows when the wider menu and the picture column need more
    // room than it has, once the layouts have taken the new size in.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Activating each ancestor's layout, from the area upward, makes the window's
            // minimumSizeHint include the new fixed size at once.
            for (QWidget* holder = previewArea_->parentWidget(); holder; holder = holder->parentWidget())
                if (holder->layout()) holder->layout()->activate();
            QWidget* top = window();
            // The window only grows: each dimension is the larger of its current size and its
            // minimum hint.
            const QSize needed = top->size().expandedTo(top->minimumSizeHint());
            if (needed != top->size()) top->resize(needed);
        },
        Qt::QueuedConnection);
}

QWidget* MenuPage::MakePictureColumn() {
    auto* column = new QWidget(this);
    auto* choose = new QPushButton("<<", column);
    choose->setAccessibleName("<<");
    choose->setToolTip(tr("Make the selected picture the menu background"));
    choose->setFixedWidth(40);
    // With nothing selected this passes -1 to ChooseBackground.
    connect(choose, &QPushButton::clicked, this, [this] { editor_.ChooseBackground(SelectedPicture()); });

    pictureList_ = new QListView(column);
    pictureList_->setAccessibleName(tr("Menu pictures"));
    pictureList_->setToolTip(tr("Double click to change the menu background "));
    // The list shows the editor's picture model directly; the delegate draws each entry and the
    // grid uses its cell size.
    pictureList_->setModel(&editor_.Pictures());
    pictureList_->setViewMode(QListView::IconMode);
    pictureList_->setItemDelegate(new MenuPictureDelegate(pictureList_));
    pictureList_->setGridSize(MenuPictureDelegate::kCell);
    // Static movement keeps entries from being dragged; Adjust reflows them when the list is
    // resized.
    pictureList_->setMovement(QListView::Static);
    pictureList_->setResizeMode(QListView::Adjust);
    pictureList_->setUniformItemSizes(true);
    pictureList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Wide enough for one cell and 24 pixels more.
    pictureList_->setMinimumWidth(MenuPictureDelegate::kCell.width() + 24);
    connect(pictureList_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { editor_.ChooseBackground(index.row()); });

    auto* add = new QPushButton(tr("Add Picture"), column);
    add->setAccessibleName(tr("Add Picture"));
    add->setToolTip(tr("Copy a picture into the menu pictures"));
    connect(add, &QPushButton::clicked, this, [this] { editor_.AddPicture(); });
    auto* remove = new QPushButton(tr("Delete Picture"), column);
    remove->setAccessibleName(tr("Delete Picture"));
    remove->setToolTip(tr("Delete the selected picture from the menu pictures"));
    // Like "<<", this passes -1 when no picture is selected.
    connect(remove, &QPushButton::clicked, this, [this] { editor_.DeletePicture(SelectedPicture()); });

    auto* chooseColumn = new QVBoxLayout;
    chooseColumn->addStretch(1);
    chooseColumn->addWidget(choose);
    chooseColumn->addStretch(1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    listButtons->addStretch(1);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(tr("Menu pictures:"), column));
    listColumn->addWidget(pictureList_, 1);
    listColumn->addLayout(listButtons);
    // Stays empty until setPlayerPanel adds a panel, under the list buttons with 6 pixels above
    // it.
    playerSlot_ = new QVBoxLayout;
    playerSlot_->setContentsMargins(0, 6, 0, 0);
    listColumn->addLayout(playerSlot_);
    auto* layout = new QHBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(chooseColumn);
    layout->addLayout(listColumn, 1);
    // With the menu hint and the command buttons, these four make up the controls
    // setEditingEnabled switches.
    editingControls_ += {choose, pictureList_, add, remove};
    return column;
}

QPushButton* MenuPage::CommandButton(const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, this);
    button->setAccessibleName(caption);
    button->setToolTip(hint);
    button->setMinimumWidth(88);
    editingControls_.append(button);
    return button;
}

int MenuPage::SelectedPicture() const {
    const QModelIndexList selected = pictureList_->selectionModel()->selectedIndexes();
    // Single selection gives at most one index; an empty selection gives -1.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void MenuPage::SelectPicture(int row) {
    const QModelIndex index = editor_.Pictures().index(row);
    // A row outside the model gives an invalid index and is ignored.
    if (!index.isValid()) return;
    // In single selection mode this also selects the row, so SelectedPicture then reports it.
    pictureList_->setCurrentIndex(index);
    pictureList_->scrollTo(index);
}

void MenuPage::setPlayerPanel(QWidget* panel) {
    // The page becomes the panel's parent and so its owner.
    panel->setParent(this);
    playerSlot_->addWidget(panel);
}

// The album screen covers the menu's place in the preview area (the menu
// sits at its top left for PAL, 20 by 15 pixels in for NTSC), so nothing
// on the page moves when an album starts.
void MenuPage::AttachPlayer(PreviewPlayer& player) {
    player_ = &player;
    // A child of the preview area, placed at its top left with the player's screen size and hidden
    // until an album plays.
    screen_ = new PreviewScreen(player, previewArea_);
    screen_->setGeometry(QRect(QPoint(0, 0), player.ScreenSize()));
    screen_->hide();
    playerPanel_ = new PlayerPanel(player, this);
    playerPanel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setPlayerPanel(playerPanel_);
    // The menu widget counts albums from 0 and the player from 1, so album 0 plays as Album(1).
    connect(menuWidget_, &TDVDMenuWidget::albumChosen, this,
            [this](int index) { player_->Album(index + 1); });

    // The callbacks hold a QPointer, so once the page is deleted they do nothing.
    QPointer<MenuPage> page(this);
    player.OnChanged = [page] {
        if (page) page->ShowPlayerState();
    };
    player.OnFrame = [page] {
        // Each frame only repaints the screen; the drawing is PreviewScreen's.
        if (page) page->screen_->update();
    };
}

void MenuPage::ShowPlayerState() {
    // Refitted first, so the screen has the player's current size before it is shown.
    FitPreviewArea();
    playerPanel_->Refresh();
    // The menu and the album screen swap: exactly one of them is visible.
    const bool albumShown = !player_->MenuShown();
    screen_->setVisible(albumShown);
    menuWidget_->setVisible(!albumShown);
    // Raised above the menu widget, which shares the same area.
    if (albumShown) screen_->raise();
    screen_->update();
    // Editing follows the player's own EditingEnabled, so the controls grey as soon as it reports
    // false.
    setEditingEnabled(player_->EditingEnabled());
}

void MenuPage::setEditingEnabled(bool enabled) {
    for (QWidget* control : editingControls_)
        control->setEnabled(enabled);
    // The caption dialog is hidden when editing stops; nothing reopens it when editing returns.
    if (!enabled) captionForm_->hide();
}

void MenuPage::Music() {
    // Only a result with a value reaches the editor; an empty one changes nothing.
    if (const auto edited = dialogs_.audio.Execute(tr("Menu Background Music"), project_.MenuAudios))
        editor_.SetMenuMusic(*edited);
}

void MenuPage::Text() {
    // The texts dialog opens on the editor's picture, together with the project's menu
    // adjustments.
    const QImage picture = editor_.TextsPicture();
    if (const auto edited = dialogs_.texts.Execute(picture, project_.MenuAdjust)) editor_.StoreTexts(*edited);
}

void MenuPage::Adjust() {
    // PrepareAdjustments runs before MenuAdjust is copied, so the dialog starts from whatever it
    // leaves there.
    editor_.PrepareAdjustments();
    TAdjust edited = project_.MenuAdjust;
    // The edited copy is stored only when ExecuteOnPicture returns true; otherwise the project
    // keeps its adjustments.
    if (dialogs_.adjust.ExecuteOnPicture(project_.MenuImage, edited)) editor_.StoreAdjustments(edited);
}

void MenuPage::showEvent(QShowEvent* event) {
    QPalette palette = previewArea_->palette();
    // Each show repaints the area in the project's back colour, converted from its Windows form,
    // and refreshes the menu.
    palette.setColor(QPalette::Window, WindowsColorToQColor(project_.BackColor));
    previewArea_->setPalette(palette);
    menu_.RefreshMenu();
    // A project opened meanwhile may have another background.
    editor_.Pictures().SetCurrent(project_.MenuImage);
    QWidget::showEvent(event);
}

// The caption dialog edits the buttons of this page only.
void MenuPage::hideEvent(QHideEvent* event) {
    captionForm_->hide();
    QWidget::hideEvent(event);
}
