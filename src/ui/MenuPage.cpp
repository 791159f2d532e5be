#include "ui/MenuPage.h"
#include "ui/PlayerPanel.h"
#include "ui/PreviewScreen.h"
#include "ui/TDVDMenuWidget.h"
#include "workflow/PreviewPlayer.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

MenuPage::MenuPage(TDVDMenu& menu, QWidget* parent) : QWidget(parent), menu_(menu) {
    menuWidget_ = new TDVDMenuWidget(menu_, this);
    menuWidget_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* hint = new QLabel("Drag the album buttons to where they belong on the disc menu.", this);
    hint->setAlignment(Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setObjectName("menuRow");
    row->addStretch(1);
    row->addWidget(menuWidget_);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(hint);
    layout->addStretch(1);
}

// The menu control and the album screen share the menu area, so that
// nothing on the page moves when an album starts: the screen fills it, the
// menu sits centred in it (NTSC leaves a border of 20 by 15 pixels).
void MenuPage::AttachPlayer(PreviewPlayer& player) {
    player_ = &player;
    auto* row = findChild<QHBoxLayout*>("menuRow");
    const int menuAt = row->indexOf(menuWidget_);
    row->removeWidget(menuWidget_);
    menuArea_ = new QWidget(this);
    menuArea_->setFixedSize(PreviewPlayer::kScreenSize);
    auto* menuHolder = new QWidget(menuArea_);
    auto* centred = new QGridLayout(menuHolder);
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addWidget(menuWidget_, 0, 0, Qt::AlignCenter);
    screen_ = new PreviewScreen(player, menuArea_);
    areaPages_ = new QStackedLayout(menuArea_);
    areaPages_->addWidget(menuHolder);
    areaPages_->addWidget(screen_);
    row->insertWidget(menuAt, menuArea_);
    playerPanel_ = new PlayerPanel(player, this);
    playerPanel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->insertSpacing(menuAt + 1, 24);
    row->insertWidget(menuAt + 2, playerPanel_, 0, Qt::AlignVCenter);

    QPointer<MenuPage> page(this);
    player.OnChanged = [page] {
        if (page) page->ShowPlayerState();
    };
    player.OnFrame = [page] {
        if (page) page->screen_->update();
    };
}

void MenuPage::ShowPlayerState() {
    playerPanel_->Refresh();
    areaPages_->setCurrentIndex(player_->MenuShown() ? 0 : 1);
    screen_->update();
    setEditingEnabled(player_->EditingEnabled());
}

void MenuPage::setEditingEnabled(bool enabled) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != menuWidget_ && child != menuArea_ && child != playerPanel_) child->setEnabled(enabled);
}
