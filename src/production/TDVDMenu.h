#pragma once
#include "core/IMenuButtons.h"
#include "core/TFontDesc.h"
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class MenuPictureSource;

// Pointer shape the menu widget shows over the control.
enum class MenuPointer { Arrow, Hand, Move };

// The disc-menu control's logic: the menu at half the rendering frame, nine
// button slots (picture, position, caption, font) drawn over the background,
// dragging and double-clicking in edit mode, clicks in player mode. A thin
// widget shows Composite(), forwards the mouse and sets the pointer shape.
// Everything runs on the user-interface thread.
class TDVDMenu : public IMenuButtons {
public:
    static constexpr int kSlots = 9;

    // A button was released on in player mode (index 0..8).
    std::function<void(TDVDMenu& sender, int index)> OnClickButton;
    // A button was double-clicked in edit mode (index 0..8).
    std::function<void(TDVDMenu& sender, int index)> OnDClickButton;
    // A button was moved in edit mode (index 0..8): once at the end of a
    // drag (the release), and after each keyboard nudge (`byKeyboard`).
    std::function<void(TDVDMenu& sender, int index, bool byKeyboard)> OnButtonMoved;
    // The composite picture changed and should be painted.
    std::function<void(TDVDMenu& sender)> OnRepaint;

    // Windows colours of the band around a button at rest, of its outermost
    // ring and of the band of a button under the pointer.
    int32_t FrameColor = 0xFFFFFF;
    int32_t EdgeColor = 0;
    int32_t HoverColor = 0x00FFFF;
    // Size of the control and its place in the menu area.
    QRect Bounds{20, 15, 320, 240};
    // Set by a window: the button pictures and the background are asked of
    // it instead of being composed at once (see MenuPictureSource). Unset:
    // RebuildMenu and DrawMenuBackground compose them on the spot.
    MenuPictureSource* PictureSource = nullptr;

    bool PlayerMode() const { return playerMode_; }
    void SetPlayerMode(bool playerMode) { playerMode_ = playerMode; }

    // Number of leading slots holding a picture (0..9).
    int GetCount() const;
    // Empties every picture; captions, positions and fonts stay.
    void ClearData();

    // Fills slot `index` (0..8); out-of-range indices are ignored.
    void SetButton(int index, const QImage& picture, int x, int y, const QString& caption,
                   const TFontDesc& font);
    // Replaces the picture of a filled slot; an empty slot stays empty.
    void SetPicture(int index, const QImage& picture);
    void SetCaption(int index, const QString& caption);
    // Puts a button at (x, y), half-scale pixels; kept inside when drawn.
    void SetPlace(int index, int x, int y);
    void SetFont(int index, const TFontDesc& font);
    QImage Thumbnail(int index) const;

    // The menu background at half scale; also becomes the composite.
    void SetBackground(const QImage& background);
    const QImage& Background() const { return background_; }
    // Background plus buttons as last composed: what the widget paints.
    const QImage& Composite() const { return composite_; }
    // The title-safe area of a menu picture of `size`: 10 % in from each
    // edge, what every television shows. The editing view outlines it; the
    // disc never shows it.
    static QRect TitleSafeArea(QSize size);

    // Composes the composite for a pointer at (x, y), moving the first
    // button under it when dragging in edit mode.
    void MakeBitmap(int x, int y);
    // MakeBitmap(0, 0), then a repaint.
    void RefreshMenu();
    // The first button strictly under (x, y), or -1.
    int HitButton(int x, int y) const;
    MenuPointer Pointer() const { return pointer_; }

    // Mouse input in control pixels. A move recomposes and repaints; a
    // release in player mode reports the button hit, a double-click in edit
    // mode likewise. Presses need no handler: moves carry the button state.
    void MouseMove(int x, int y, bool primaryDown);
    void MouseUp1(int x, int y, bool primaryReleased);
    void MouseDDown1(int x, int y);

    // The keyboard's button (-1 for none): drawn as under the pointer,
    // moved by NudgeButton, opened by ActivateButton.
    int SelectedButton() const { return selected_; }
    void SelectButton(int index);
    // Moves the selected button by (dx, dy) pixels in edit mode, kept
    // inside the menu as a drag keeps it.
    void NudgeButton(int dx, int dy);
    // What a double-click on the selected button does in edit mode (edit its
    // caption), and a click in player mode (play its album).
    void ActivateButton();

    // IMenuButtons: the half-scale button data; 0 or empty out of range.
    int ButtonX(int index) const override;
    int ButtonY(int index) const override;
    QString Caption(int index) const override;
    TFontDesc Font(int index) const override;

private:
    struct Slot {
        QImage picture;
        QString caption;
        TFontDesc font;
        int x = 0;
        int y = 0;
    };

    static bool ValidIndex(int index) { return index >= 0 && index < kSlots; }
    static bool Contains(const Slot& slot, int x, int y);
    void KeepInside(Slot& slot) const;
    // The slot's picture inside a one-pixel edge ring and a two-pixel band.
    QImage Decorated(const Slot& slot, int32_t bandColor) const;
    void Raise(const std::function<void(TDVDMenu&, int)>& handler, int x, int y);
    void Repaint();

    std::array<Slot, kSlots> slots_;
    QImage background_;
    QImage composite_;
    bool playerMode_ = false;
    bool primaryDown_ = false;
    int dragged_ = -1; // the button the current drag moved, if any
    int selected_ = -1;
    MenuPointer pointer_ = MenuPointer::Arrow;
};
