#pragma once
#include "render/CameraFramesEditor.h"
#include "workflow/EffectPicker.h"
#include <QDialog>
#include <QList>

class CameraFramesWidget;
class Prompter;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QListWidget;
class TProject;

// The "Photo Effect" dialog: the 21 effects and "Custom" with their icons,
// the looping preview at the left with the custom move's frames under it,
// the transition and the photo's own times, the two commands on every photo,
// OK and Cancel. A view over EffectPicker; every way of closing other than
// OK is Cancel. Created once by the main window and reused. UI thread only.
class TEffectForm : public QDialog {
    Q_OBJECT
public:
    TEffectForm(ProjectHistory& history, Prompter& prompter, QWidget* parent);
    ~TEffectForm() override;

    EffectPicker& Picker() { return picker_; }
    // Opens modally on a photo of an album; the transition and times also
    // go to the `selection`'s photos. True when it ended with OK.
    bool Execute(int album, int photo, const QList<int>& selection = {});

    void done(int result) override;

private:
    void ShowPreview();
    QGroupBox* MakeTimingBox();
    // The fields show what the picker holds.
    void ShowTiming();
    void TimingEdited();
    // The camera frames are shown (and their slide composed) for "Custom".
    void ShowCamera();

    EffectPicker picker_;
    QLabel* preview_;
    QListWidget* effects_;
    QComboBox* transition_ = nullptr;
    QCheckBox* ownDisplay_ = nullptr;
    QDoubleSpinBox* display_ = nullptr;
    QCheckBox* ownTransition_ = nullptr;
    QDoubleSpinBox* transitionTime_ = nullptr;
    QLabel* timedPhotos_ = nullptr;
    QGroupBox* cameraBox_ = nullptr;
    CameraFramesEditor camera_;
    CameraFramesWidget* cameraWidget_ = nullptr;
    bool cameraSlideAsked_ = false; // the slide for the frames is composed once per opening
};
