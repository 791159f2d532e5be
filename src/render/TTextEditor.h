#pragma once
#include "core/TAdjust.h"
#include <QImage>
#include <QSize>
#include <functional>
#include <optional>

// The text editor of the Text dialog, without its widget: it keeps a copy of
// a slide record and the picture being edited, draws the texts over it, hit
// tests the pointer and moves the text under it while the left button is
// held. Its pixels are canvas pixels of the full frame. The widget in ui/
// forwards the mouse here and shows Picture(). User-interface thread only.
class TTextEditor {
public:
    // Raised by MouseDown1 with the selected text of the editor's own record
    // (edits to it act in place).
    std::function<void(TTextEditor& sender, TText& text)> OnClickButton;
    // Raised when the pointer shape changes: the hand over a text, else the arrow.
    std::function<void(TTextEditor& sender, bool hand)> OnCursorChange;
    // Raised after every redraw, so that the widget repaints.
    std::function<void(TTextEditor& sender)> OnPicture;

    // Takes the picture as the background and a copy of the whole record.
    void LoadBitmap(const QImage& picture, const TAdjust& adjust);
    // Redraws for a pointer at (x, y), moving the first text hit when the
    // left button is down (its box centred on the pointer; it becomes the
    // selected text).
    void ShowText(int x, int y);
    // ShowText at a position that hits nothing.
    void Paint();
    void Updata() { Paint(); }

    void MouseMove(int x, int y, bool leftButtonDown);
    void MouseDown1(int x, int y);
    void MouseUp1(int x, int y);
    void MouseDDown1(int, int) {}
    void MouseEnter() {}
    void MouseLeave() {}

    // The record copy the dialog edits; null before the first LoadBitmap.
    TAdjust* Texts() { return texts_ ? &*texts_ : nullptr; }
    int Selected() const { return selected_; }
    void SetSelected(int index) { selected_ = index; }
    bool HandCursor() const { return handCursor_; }
    // What the control shows: the background with the texts and the
    // selection frame, Format_RGB32, the size of the background.
    const QImage& Picture() const { return picture_; }
    const QImage& Background() const { return background_; }

    // Geometry of the dialog around the control (LoadBitmap sizes the
    // control to the picture at (0, 0) of its panel).
    QSize ControlSize() const { return background_.size(); }
    QSize PanelSize() const { return ControlSize() + QSize(4, 4); }
    int DialogHeight() const { return PanelSize().height() + 190; }
    int PanelLeft(int dialogWidth) const { return (dialogWidth - PanelSize().width()) / 2; }

private:
    void SetCursor(bool hand);

    std::optional<TAdjust> texts_;
    QImage background_;
    QImage picture_;
    int selected_ = -1;
    bool leftButtonDown_ = false;
    bool handCursor_ = false;
};
