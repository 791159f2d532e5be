#pragma once
#include "core/VideoFormat.h"
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class TProject;
class TDVDMenu;

// The disc-menu pictures made from the project: the menu control's content
// at half scale and the full-frame picture of the menu video. Both use the
// project's video format's frame size.

// Model to control: empties the control, gives it one button per album below
// the album count (the thumbnail photo with its texts at half the button
// size, half the position, caption and font), sizes it, draws the background
// and refreshes it. `error` receives a damaged side file's message.
// Where the half-scale menu sits in the menu control for `format`.
QRect MenuBounds(const VideoFormat& format);
void RebuildMenu(TProject& project, TDVDMenu& menu, QString* error = nullptr);

// MenuAdjust as the menu background's side file holds it (adjustments and
// menu texts), or reset when MenuImage has no readable side file. Called
// whenever the background is drawn, so a side file edited since counts.
// True when the side file was read; `error` receives a damaged one's message.
bool LoadMenuAdjust(TProject& project, QString* error = nullptr);

// Draws the menu background into the control at half scale: MenuImage with
// MenuAdjust read from its side file and its texts halved, or MenuImage
// alone with MenuAdjust reset when there is no readable side file. A bad
// value in the side file keeps what was read before it; `error` says which.
void DrawMenuBackground(TProject& project, TDVDMenu& menu, QString* error = nullptr);

// The still of the menu video, FrameWidth x FrameHeight: the background with
// margin 20 and its texts (MenuAdjust as it stands; see LoadMenuAdjust), then per album a 5-pixel white
// frame, the button picture (without the photo's texts) and the caption at twice its size. A background that
// cannot be composed leaves the frame black.
QImage ComposeMenuFrame(const TProject& project);
// The same at another frame size (button positions stay as they are).
QImage ComposeMenuFrame(const TProject& project, QSize frameSize);
