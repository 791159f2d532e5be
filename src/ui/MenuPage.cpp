#include "ui/MenuPage.h"
#include "ui/PlayerPanel.h"
#include "ui/PreviewScreen.h"
#include "ui/TDVDMenuWidget.h"
#include "workflow/PreviewPlayer.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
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

void MenuPage::AttachPlayer(PreviewPlayer& player) {
    player_ = &player;
    screen_ = new PreviewScreen(player, this);
    screen_->hide();
    playerPanel_ = new PlayerPanel(player, this);
    playerPanel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = findChild<QHBoxLayout*>("menuRow");
    const int menuAt = row->indexOf(menuWidget_);
    row->insertWidget(menuAt + 1, screen_);
    row->insertSpacing(menuAt + 2, 24);
    row->insertWidget(menuAt + 3, playerPanel_, 0, Qt::AlignVCenter);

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
    menuWidget_->setVisible(player_->MenuShown());
    screen_->setVisible(!player_->MenuShown());
    screen_->update();
    setEditingEnabled(player_->EditingEnabled());
}

void MenuPage::setEditingEnabled(bool enabled) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != menuWidget_ && child != playerPanel_ && child != screen_) child->setEnabled(enabled);
}
