/*
 * Builds the modal Options dialog as a view over a SettingFormModel. Run lets the model fill its
 * Fields, copies them into the controls with LoadFields and runs the event loop. The controls and
 * backColor_ change only on screen until StoreFields copies them into model_.Fields, which happens
 * before each model call (Reset, ChooseWorkFolder, Accept). LoadFields or a setText then shows
 * what the model holds. OK closes the dialog only when model_.Accept returns true.
 */
#include "ui/TSettingForm.h"
#include "render/WindowsColor.h"
#include "ui/DurationSpinBox.h"
#include "ui/FieldLabel.h"
#include "workflow/SettingFormModel.h"
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Creates a push button named for accessibility after its caption; with an empty caption it stays
// unnamed, so the caller names it itself.
QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

TSettingForm::TSettingForm(SettingFormModel& model, QWidget* parent)
    : QDialog(parent), model_(model), ChooseColor([this](const QColor& current) {
          return QColorDialog::getColor(current, this, tr("Back Color"));
      }),
      OpenUrl(&QDesktopServices::openUrl) {
    setWindowTitle(tr("Options"));
    setAccessibleName(tr("Options"));
    auto* layout = new QVBoxLayout(this);

    auto* slides = new QGroupBox(tr("Slides"), this);
    auto* grid = new QGridLayout(slides);
    photoDuration_ = MakeDurationField(tr("Photo Duration (Sec):"));
    grid->addWidget(FieldLabel(tr("&Photo Duration (Sec):"), photoDuration_, slides), 0, 0);
    grid->addWidget(photoDuration_, 0, 1, 1, 2);
    transDuration_ = MakeDurationField(tr("Trans Duration (Sec):"));
    grid->addWidget(FieldLabel(tr("&Trans Duration (Sec):"), transDuration_, slides), 1, 0);
    grid->addWidget(transDuration_, 1, 1, 1, 2);
    cutting_ = MakeSlider(tr("Image Cutting:"), SettingFormModel::kMinCutting, SettingFormModel::kMaxCutting,
                          &cuttingLabel_);
    grid->addWidget(FieldLabel(tr("Image &Cutting:"), cutting_, slides), 2, 0);
    grid->addWidget(cutting_, 2, 1);
    grid->addWidget(cuttingLabel_, 2, 2);
    amplitude_ = MakeSlider(tr("Image Amplitude:"), SettingFormModel::kMinAmplitude,
                            SettingFormModel::kMaxAmplitude, &amplitudeLabel_);
    grid->addWidget(FieldLabel(tr("Image &Amplitude:"), amplitude_, slides), 3, 0);
    grid->addWidget(amplitude_, 3, 1);
    grid->addWidget(amplitudeLabel_, 3, 2);
    // The colour button has no caption: ShowColor paints its face with backColor_, so its
    // accessible name is set separately.
    color_ = Button({}, slides);
    color_->setAccessibleName(tr("Back Color:"));
    grid->addWidget(FieldLabel(tr("&Back Color:"), color_, slides), 4, 0);
    color_->setFixedSize(60, 22);
    // An invalid colour means the chooser was cancelled, and backColor_ keeps its value. A chosen
    // colour becomes the Windows-colour integer in backColor_ and reaches the model only at the
    // next StoreFields.
    connect(color_, &QPushButton::clicked, this, [this] {
        const QColor chosen = ChooseColor(WindowsColorToQColor(backColor_));
        if (!chosen.isValid()) return;
        backColor_ = RgbToWindowsColor(chosen.rgb());
        ShowColor();
    });
    grid->addWidget(color_, 4, 1, Qt::AlignLeft);
    loop_ = new QCheckBox(tr("Loop Music"), slides);
    loop_->setAccessibleName(tr("Loop Music"));
    grid->addWidget(loop_, 5, 0, 1, 3);
    layout->addWidget(slides);

    auto* format = new QGroupBox(tr("Video Format"), this);
    auto* formatRow = new QHBoxLayout(format);
    ntsc_ = new QRadioButton(tr("NTSC (USA)"), format);
    pal_ = new QRadioButton(tr("PAL (EURO)"), format);
    for (QRadioButton* choice : {ntsc_, pal_}) {
        choice->setAccessibleName(choice->text());
        formatRow->addWidget(choice);
    }
    formatRow->addStretch();
    layout->addWidget(format);

    // The picture shape of the disc: its own group, so its choice and the
    // video format's are made independently.
    auto* aspect = new QGroupBox(tr("Aspect"), this);
    auto* aspectRow = new QHBoxLayout(aspect);
    standard_ = new QRadioButton("4:3", aspect);
    wide_ = new QRadioButton(tr("16:9 (widescreen)"), aspect);
    for (QRadioButton* choice : {standard_, wide_}) {
        choice->setAccessibleName(choice->text());
        aspectRow->addWidget(choice);
    }
    aspectRow->addStretch();
    layout->addWidget(aspect);

    auto* folder = new QGroupBox(tr("Work Folder:"), this);
    auto* folderRow = new QHBoxLayout(folder);
    workFolder_ = new QLineEdit(folder);
    workFolder_->setReadOnly(true);
    workFolder_->setAccessibleName(tr("Work Folder:"));
    QPushButton* browse = Button(tr("Browse"), folder);
    QPushButton* open = Button(tr("Open"), folder);
    folderRow->addWidget(workFolder_, 1);
    folderRow->addWidget(browse);
    folderRow->addWidget(open);
    connect(browse, &QPushButton::clicked, this, [this] {
        // The controls go into the model first, so the model works from what is on screen;
        // afterwards only the folder box is refreshed.
        StoreFields();
        model_.ChooseWorkFolder();
        workFolder_->setText(model_.Fields.workFolder);
    });
    // Opens whatever path the folder box shows, as a local-file URL; OpenUrl's result is ignored.
    connect(open, &QPushButton::clicked, this, [this] { OpenUrl(QUrl::fromLocalFile(workFolder_->text())); });
    layout->addWidget(folder);

    auto* buttons = new QHBoxLayout;
    QPushButton* reset = Button(tr("Reset"), this);
    QPushButton* ok = Button("OK", this);
    QPushButton* cancel = Button(tr("Cancel"), this);
    // Enter presses OK, which goes through Accept rather than QDialog::accept.
    ok->setDefault(true);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(reset, &QPushButton::clicked, this, [this] {
        // Storing first means any field that Reset leaves unchanged comes back through LoadFields
        // with the value shown before, not an older one.
        StoreFields();
        model_.Reset();
        LoadFields();
    });
    connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
    // Cancel skips StoreFields, so edits not yet stored by Browse or Reset are dropped.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DurationSpinBox* TSettingForm::MakeDurationField(const QString& name) {
    // The range is the model's duration limits. The accessible name goes on both the box and the
    // editor returned by its Field().
    auto* field = new DurationSpinBox(SettingFormModel::kMinDuration, SettingFormModel::kMaxDuration, this);
    field->setAccessibleName(name);
    field->Field()->setAccessibleName(name);
    field->setMaximumWidth(80);
    return field;
}

QSlider* TSettingForm::MakeSlider(const QString& name, int minimum, int maximum, QLabel** label) {
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(minimum, maximum);
    slider->setAccessibleName(name);
    slider->setMinimumWidth(200);
    *label = new QLabel(this);
    (*label)->setMinimumWidth(80);
    QLabel* shown = *label;
    // Using the label as connection context drops the connection with the label. setValue emits
    // valueChanged only on an actual change.
    connect(slider, &QSlider::valueChanged, shown,
            [shown](int value) { shown->setText(SettingFormModel::PixelsLabel(value)); });
    return slider;
}

int TSettingForm::Run() {
    model_.Show();
    LoadFields();
    return exec();
}

void TSettingForm::LoadFields() {
    const Settings::DialogFields& fields = model_.Fields;
    photoDuration_->setText(fields.photoDuration);
    transDuration_->setText(fields.transDuration);
    cutting_->setValue(fields.cutting);
    amplitude_->setValue(fields.amplitude);
    // Set here too because a slider already at the loaded value emits no valueChanged; e.g.
    // cutting at its minimum on first show would leave the label empty.
    cuttingLabel_->setText(SettingFormModel::PixelsLabel(fields.cutting));
    amplitudeLabel_->setText(SettingFormModel::PixelsLabel(fields.amplitude));
    backColor_ = fields.backColor;
    ShowColor();
    loop_->setChecked(fields.audioLoop);
    (fields.pal ? pal_ : ntsc_)->setChecked(true);
    (fields.wide ? wide_ : standard_)->setChecked(true);
    workFolder_->setText(fields.workFolder);
}

void TSettingForm::StoreFields() {
    Settings::DialogFields& fields = model_.Fields;
    fields.photoDuration = photoDuration_->text();
    fields.transDuration = transDuration_->text();
    fields.cutting = cutting_->value();
    fields.amplitude = amplitude_->value();
    fields.backColor = backColor_;
    fields.audioLoop = loop_->isChecked();
    fields.pal = pal_->isChecked();
    fields.wide = wide_->isChecked();
    fields.workFolder = workFolder_->text();
}

void TSettingForm::ShowColor() {
    color_->setStyleSheet(QString("background-color: %1; border: 1px solid gray;")
                              .arg(WindowsColorToQColor(backColor_).name()));
}

void TSettingForm::Accept() {
    StoreFields();
    // A refused Accept leaves the dialog open, with the fields already written into the model.
    if (model_.Accept()) accept();
}
