#pragma once
#include "workflow/EffectPicker.h"
#include <QDialog>

class Prompter;
class QLabel;
class QListWidget;
class TProject;

// The "Photo Effect" dialog: the 21 effects with their icons, the looping
// preview at the left, the two commands on every photo, OK and Cancel. A view
// over EffectPicker; every way of closing other than OK is Cancel. Created
// once by the main window and reused. UI thread only.
class TEffectForm : public QDialog {
    Q_OBJECT
public:
    TEffectForm(ProjectHistory& history, Prompter& prompter, QWidget* parent);
    ~TEffectForm() override;

    EffectPicker& Picker() { return picker_; }
    // Opens modally on a photo of an album; true when it ended with OK.
    bool Execute(int album, int photo);

    void done(int result) override;

private:
    void ShowPreview();

    EffectPicker picker_;
    QLabel* preview_;
    QListWidget* effects_;
};
