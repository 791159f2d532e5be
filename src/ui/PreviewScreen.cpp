/*
 * Paints the preview player's current screen picture at the player's fixed screen size and counts
 * each paint.
 */
#include "ui/PreviewScreen.h"
#include "workflow/PreviewPlayer.h"
#include <QPainter>

PreviewScreen::PreviewScreen(const PreviewPlayer& player, QWidget* parent)
    : QWidget(parent), player_(player) {
    setFixedSize(player.ScreenSize());
    // Qt skips erasing the background, which relies on the picture covering the whole fixed-size
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Album preview"));
}

void PreviewScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, player_.ScreenPicture());
    ++framesPainted_;
}
