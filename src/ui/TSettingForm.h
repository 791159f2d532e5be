#pragma once
#include <QCoreApplication>
#include <QDialog>
#include <QUrl>
#include <functional>

class QCheckBox;
class QLabel;
class DurationSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class SettingFormModel;

// The settings dialog ("Options..."): a view over SettingFormModel. OK hands
// the fields to the model and closes only when it accepted them.
class TSettingForm : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TSettingForm)

public:
    TSettingForm(SettingFormModel& model, QWidget* parent = nullptr);

    // Shows the project's settings and runs the dialog modally.
    int Run();
    // The fields shown now, into the model; and back.
    void StoreFields();
    void LoadFields();
    // The colour chooser; tests replace it. An invalid colour means cancelled.
    std::function<QColor(const QColor& current)> ChooseColor;
    // Opens a folder in the file browser; tests replace it.
    std::function<bool(const QUrl&)> OpenUrl;

private:
    DurationSpinBox* MakeDurationField(const QString& name);
    QSlider* MakeSlider(const QString& name, int minimum, int maximum, QLabel** label);
    void ShowColor();
    void Accept();

    SettingFormModel& model_;
    DurationSpinBox* photoDuration_ = nullptr;
    DurationSpinBox* transDuration_ = nullptr;
    QSlider* cutting_ = nullptr;
    QSlider* amplitude_ = nullptr;
    QLabel* cuttingLabel_ = nullptr;
    QLabel* amplitudeLabel_ = nullptr;
    QPushButton* color_ = nullptr;
    int32_t backColor_ = 0;
    QCheckBox* loop_ = nullptr;
    QRadioButton* ntsc_ = nullptr;
    QRadioButton* pal_ = nullptr;
    QRadioButton* standard_ = nullptr;
    QRadioButton* wide_ = nullptr;
    QLineEdit* workFolder_ = nullptr;
};
