#pragma once
#include "core/TFontDesc.h"
#include <QFont>
#include <QPainter>
#include <QString>

// Fonts and drawing of the disc-menu button captions, shared by the menu
// control and the menu video. Safe on any thread that paints on QImages.

// The Qt font for a stored caption font, at `sizeFactor` times its point
// size (one point is 4/3 pixel). The family resolves as FontFamilies says
// ("MS Sans Serif" to Liberation Sans); one that is not installed draws in
// Liberation Sans, so the button keeps its caption.
// The character set is not needed: Qt picks glyphs by the text itself.
QFont CaptionFont(const TFontDesc& font, int sizeFactor);

// Draws `caption` in the stored font's colour with a transparent background,
// centred under a button at `buttonX` of `buttonWidth`, its top at `top`. A
// light caption (its grey level from half up) gets a black shadow `sizeFactor`
// pixels below and right of it.
void DrawButtonCaption(QPainter& painter, const QString& caption, const TFontDesc& font, int sizeFactor,
                       int buttonX, int buttonWidth, int top);
