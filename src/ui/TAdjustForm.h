#pragma once
#include "workflow/AdjustEditor.h"
#include <QDialog>
#include <QList>
#include <array>

class Prompter;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TProject;

// The "Adjust" dialog: the preview with the "Rotate:" and "Flip:" lists below
// it, the six sliders with their value boxes, "Reset All Photos", "Reset", OK
// and Cancel. A view over AdjustEditor; every way of closing other than OK is
// Cancel. Created once by the main window and reused. UI thread only.
class TAdjustForm : public QDialog {
    Q_OBJECT
public:
    TAdjustForm(ProjectHistory& history, Prompter& prompter, QWidget* parent);

    AdjustEditor& Editor() { return editor_; }
    // Opens modally on a photo; OK copies the values to it and to every photo
    // of `selection`. True when it ended with OK.
    bool Execute(int album, int photo, const QList<int>& selection);
    // Opens modally on a picture outside the albums (the menu background);
    // OK copies the values into `record`. "Reset All Photos" is not offered.
    bool ExecuteOnPicture(const QString& picturePath, TAdjust& record);

    void done(int result) override;

private:
    static constexpr int kSliders = 6;
    QWidget* SliderGroup(const QString& title, int first);
    // The controls take the editor's values, without reacting to themselves.
    void ShowValues();
    void ShowPreview();
    bool Run();

    AdjustEditor editor_;
    QList<int> selection_;
    bool updating_ = false;
    QLabel* preview_;
    QPushButton* resetAll_;
    QComboBox* rotate_;
    QComboBox* flip_;
    std::array<QSlider*, kSliders> sliders_{};
    std::array<QLineEdit*, kSliders> boxes_{};
};
