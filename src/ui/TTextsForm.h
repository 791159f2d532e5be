#pragma once
#include "workflow/TextsEditor.h"
#include <QDialog>
#include <optional>

class Prompter;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;
class TTextEditorWidget;

// The "Text" dialog: the picture at the working-frame size with its texts in
// the text editor, the list of texts and the controls of the current text
// (caption, font, size, "B", "I", "U", text and shadow colours, opacity),
// "Add", "Delete", OK and Cancel. A view over TextsEditor; every way of
// closing other than OK is Cancel. Created once and reused. UI thread only.
class TTextsForm : public QDialog {
    Q_OBJECT
public:
    TTextsForm(Prompter& prompter, QWidget* parent);

    TextsEditor& Texts() { return texts_; }
    // Opens modally on a picture of the working-frame size and its record;
    // the edited record when it ended with OK.
    std::optional<TAdjust> Execute(const QImage& picture, const TAdjust& adjust);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* StyleButton(const QString& caption, const QString& name);
    QPushButton* Swatch(const QString& name);
    void ChooseColour(int32_t& colour);
    // Any property control changed by the user.
    void ControlChanged();
    void Refresh();
    void PaintSwatch(QPushButton* swatch, int32_t colour);

    TextsEditor texts_;
    bool updating_ = false;
    bool focusCaption_ = false;
    TTextEditorWidget* editor_;
    QListWidget* list_;
    QLineEdit* caption_;
    QComboBox* font_;
    QComboBox* size_;
    QToolButton* bold_;
    QToolButton* italic_;
    QToolButton* underline_;
    QPushButton* colour_;
    QPushButton* shadow_;
    QSlider* opacity_;
    QWidget* properties_;
    int32_t colourValue_ = 0;
    int32_t shadowValue_ = 0;
};
