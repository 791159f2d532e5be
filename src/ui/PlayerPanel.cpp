/*
 * Builds the preview player's remote-control buttons and keeps them in step with the player. The
 * constructor makes each button through AddButton, so that a click calls the matching
 * PreviewPlayer command. It then lays the buttons out in two rows and calls Refresh once. Refresh
 * copies each control's caption, hint, enabled and visible state from the player onto its button,
 * so it has to be called again whenever the player's state changes.
 */
#include "ui/PlayerPanel.h"
#include "workflow/PreviewPlayer.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The accessible name is passed apart from the control because a button's caption is not always
// what a screen reader should say.
void Show(QPushButton* button, const PreviewPlayer::Control& control, const QString& accessibleName) {
    button->setText(control.caption);
    button->setToolTip(control.hint);
    button->setAccessibleName(accessibleName);
    button->setEnabled(control.enabled);
    button->setVisible(control.visible);
}
} // namespace

PlayerPanel::PlayerPanel(PreviewPlayer& player, QWidget* parent)
    : QGroupBox(tr("Player:"), parent), player_(player) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    power_ = AddButton([this] { player_.Power(); });
    menu_ = AddButton([this] { player_.Menu(); });
    // The player numbers albums from 1, so the button at index i sends Album(i + 1).
    for (int i = 0; i < PreviewPlayer::kAlbums; ++i)
        albums_[size_t(i)] = AddButton([this, i] { player_.Album(i + 1); });
    play_ = AddButton([this] { player_.Play(); });
    pause_ = AddButton([this] { player_.Pause(); });
    stop_ = AddButton([this] { player_.Stop(); });

    // The switches and the transport keys in one row, the album keys below,
    // so that the panel fits beside the menu under the picture list.
    auto* keys = new QHBoxLayout;
    keys->setSpacing(6);
    for (QPushButton* key : {power_, menu_, play_, pause_, stop_})
        keys->addWidget(key);
    keys->addStretch(1);
    auto* numbers = new QHBoxLayout;
    numbers->setSpacing(4);
    for (QPushButton* album : albums_) {
        album->setFixedSize(32, 26);
        numbers->addWidget(album);
    }
    numbers->addStretch(1);
    layout->addLayout(keys);
    layout->addLayout(numbers);
    // The buttons are created blank; this first Refresh gives them their captions and states.
    Refresh();
}

QPushButton* PlayerPanel::AddButton(const std::function<void()>& command) {
    auto* button = new QPushButton(this);
    // With tab focus only, clicking a key does not take the keyboard focus from the widget that
    // has it.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

void PlayerPanel::Refresh() {
    Show(power_, player_.PowerControl(), tr("Power"));
    Show(menu_, player_.MenuControl(), tr("Menu"));
    for (int i = 0; i < PreviewPlayer::kAlbums; ++i) {
        const PreviewPlayer::Control& album = player_.AlbumControl(i + 1);
        // An album key reads its accessible name from the player's hint for that album, since it
        // has no fixed name here.
        Show(albums_[size_t(i)], album, album.hint);
    }
    Show(play_, player_.PlayControl(), tr("Play"));
    Show(pause_, player_.PauseControl(), tr("Pause"));
    Show(stop_, player_.StopControl(), tr("Stop"));
}
