#pragma once
#include "workflow/CaptionEditor.h"
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <functional>
#include <optional>

class Prompter;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDVDMenu;

// The caption dialog "Edit Text" of the menu page: font, size, character
// set, caption, "B", "I", "U" and the colour swatch of one album button.
// Opens without blocking the main window and stays on top of it; every
// change applies at once, so there is no OK or Cancel. A view over
// CaptionEditor, created once and reused. UI thread only.
class TTextForm : public QDialog {
    Q_OBJECT
public:
    TTextForm(TDVDMenu& menu, Prompter& prompter, QWidget* parent);

    CaptionEditor& Caption() { return editor_; }
    // The colour dialog: the current colour in, the chosen one out (invalid
    // when cancelled). Replaceable for tests.
    std::function<QColor(const QColor& current)> ChooseColor;

    // Fills the controls from button `button`, centres the dialog on the
    // main window and shows it.
    void Edit(int button, std::optional<QPoint> topLeft = std::nullopt);
    // A step of the history was undone or redone: an open dialog shows the
    // button as it now is.
    void FollowHistory();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QToolButton* StyleButton(const QString& caption, const QString& name);
    void ControlChanged();
    void ShowControls();
    QPoint OnScreen(QPoint topLeft) const;
    void PaintSwatch();

    CaptionEditor editor_;
    bool updating_ = false;
    bool editing_ = false; // a change of ours is being stored
    int32_t colour_ = 0;
    QComboBox* font_;
    QComboBox* size_;
    QComboBox* charset_;
    QLineEdit* caption_;
    QToolButton* bold_;
    QToolButton* italic_;
    QToolButton* underline_;
    QPushButton* swatch_;
};
