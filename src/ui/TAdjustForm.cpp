/*
 * Builds the Adjust dialog as a view over AdjustEditor. The rotate and flip lists and the six
 * sliders write each change into the editor and redraw the preview. ShowValues pushes the editor's
 * values back into the controls with updating_ set, so those writes do not echo back into the
 * editor. Execute opens the editor on an album photo and keeps the selection; ExecuteOnPicture
 * opens it on one record and hides "Reset All Photos". Both go through Run, and done settles the
 * outcome: OK makes the editor accept with the selection, and anything else closes it.
 */
#include "ui/TAdjustForm.h"
#include "ui/DialogButtons.h"
#include "ui/FieldLabel.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
using Control = AdjustEditor::Control;

// The sliders in their order on the dialog, with their captions.
struct SliderInfo {
    Control control;
    const char* caption;
};
// An entry's index here is also its index in sliders_ and boxes_. SliderGroup takes three entries
// in a row from a start index, so start 0 gives Brightness, Contrast and Gamma, and start 3 gives
// Red, Green and Blue.
constexpr SliderInfo kSliderInfo[] = {
    {Control::Brightness, QT_TRANSLATE_NOOP("TAdjustForm", "Brightness:")},
    {Control::Contrast, QT_TRANSLATE_NOOP("TAdjustForm", "Contrast:")},
    {Control::Gamma, QT_TRANSLATE_NOOP("TAdjustForm", "Gamma:")},
    {Control::Red, QT_TRANSLATE_NOOP("TAdjustForm", "Red:")},
    {Control::Green, QT_TRANSLATE_NOOP("TAdjustForm", "Green:")},
    {Control::Blue, QT_TRANSLATE_NOOP("TAdjustForm", "Blue:")},
};

QComboBox* List(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setAccessibleName(name);
    list->addItems(items);
    NameComboParts(list);
    return list;
}
} // namespace

TAdjustForm::TAdjustForm(ProjectHistory& history, Prompter& prompter, QWidget* parent)
    : QDialog(parent), editor_(history, prompter) {
    setWindowTitle(tr("Adjust"));
    setAccessibleName(tr("Adjust"));
    setModal(true);

    auto* settings = new QGroupBox(tr("Adjust Settings"), this);
    preview_ = new QLabel(settings);
    preview_->setAccessibleName(tr("Preview"));
    preview_->setFixedSize(AdjustEditor::kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    rotate_ = List(tr("Rotate:"), AdjustEditor::RotateItems(), settings);
    flip_ = List(tr("Flip:"), AdjustEditor::FlipItems(), settings);
    connect(rotate_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Skips changes made by ShowValues, which would otherwise write the editor's own value
        // back and redraw for nothing.
        if (updating_) return;
        editor_.SetValue(Control::Rotate, index);
        ShowPreview();
    });
    connect(flip_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (updating_) return;
        editor_.SetValue(Control::Flip, index);
        ShowPreview();
    });

    auto* lists = new QFormLayout;
    lists->addRow(FieldLabel(tr("&Rotate:"), rotate_, settings), rotate_);
    lists->addRow(FieldLabel(tr("&Flip:"), flip_, settings), flip_);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Preview"), settings));
    left->addWidget(preview_);
    left->addLayout(lists);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(SliderGroup(tr("Brightness/Contrast"), 0));
    right->addWidget(SliderGroup(tr("Color Balance"), 3));
    right->addStretch(1);
    auto* settingsLayout = new QHBoxLayout(settings);
    settingsLayout->addLayout(left);
    settingsLayout->addLayout(right, 1);

    auto* resetAll = resetAll_ = NamedButton(tr("Reset All Photos"), this);
    auto* reset = NamedButton(tr("Reset"), this);
    // After a reset the editor holds new values, so the controls are reloaded from it and the
    // preview is redrawn.
    connect(resetAll, &QPushButton::clicked, this, [this] {
        editor_.ResetAllPhotos();
        ShowValues();
        ShowPreview();
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        editor_.Reset();
        ShowValues();
        ShowPreview();
    });
    QDialogButtonBox* buttons = OkCancelButtons(this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(resetAll);
    bottom->addWidget(reset);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings, 1);
    layout->addLayout(bottom);
}

QWidget* TAdjustForm::SliderGroup(const QString& title, int first) {
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    // Each group always has three rows, so `first` must be at most kSliders - 3 to stay inside the
    // table and the arrays.
    for (int row = 0; row < 3; ++row) {
        const int index = first + row;
        const SliderInfo& info = kSliderInfo[index];
        const AdjustEditor::Range range = AdjustEditor::RangeOf(info.control);
        auto* slider = new QSlider(Qt::Horizontal, group);
        slider->setAccessibleName(tr(info.caption));
        slider->setRange(range.minimum, range.maximum);
        slider->setMinimumWidth(180);
        auto* box = new QLineEdit(group);
        //: The read-only box showing a slider's value; %1 is the slider's name ("Brightness").
        box->setAccessibleName(tr("%1 value").arg(tr(info.caption).chopped(1)));
        box->setReadOnly(true);
        box->setFixedWidth(56);
        box->setAlignment(Qt::AlignRight);
        connect(slider, &QSlider::valueChanged, this, [this, index, control = info.control](int value) {
            if (updating_) return;
            editor_.SetValue(control, value);
            // Only the moved slider's box is updated here; ShowValues fills every box at once.
            boxes_[size_t(index)]->setText(AdjustEditor::ValueText(control, value));
            ShowPreview();
        });
        grid->addWidget(FieldLabel(tr(info.caption), slider, group), row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(box, row, 2);
        sliders_[size_t(index)] = slider;
        boxes_[size_t(index)] = box;
    }
    return group;
}

bool TAdjustForm::Execute(int album, int photo, const QList<int>& selection) {
    editor_.Open(album, photo);
    // If the editor could not open the photo, the dialog is not shown and Execute returns false.
    if (!editor_.IsOpen()) return false;
    selection_ = selection;
    resetAll_->setVisible(true);
    return Run();
}

bool TAdjustForm::ExecuteOnPicture(const QString& picturePath, TAdjust& record) {
    editor_.OpenRecord(picturePath, record);
    selection_.clear();
    resetAll_->setVisible(false);
    return Run();
}

bool TAdjustForm::Run() {
    ShowValues();
    ShowPreview();
    // Centres the dialog on the parent's top-level window before it is shown.
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    return exec() == QDialog::Accepted;
}

void TAdjustForm::done(int result) {
    // Escape and the window's close button also arrive here as rejections, so the editor is always
    // either accepted or closed.
    if (result == QDialog::Accepted)
        editor_.Accept(selection_);
    else
        editor_.Close();
    // Nothing from this photo is carried into the next opening of the reused dialog.
    selection_.clear();
    preview_->clear();
    QDialog::done(result);
}

void TAdjustForm::ShowValues() {
    updating_ = true;
    rotate_->setCurrentIndex(editor_.Value(Control::Rotate));
    flip_->setCurrentIndex(editor_.Value(Control::Flip));
    // This index walks sliders_, boxes_ and kSliderInfo together, which is why the three must
    // share one order.
    for (size_t index = 0; index < sliders_.size(); ++index) {
        const Control control = kSliderInfo[index].control;
        sliders_[index]->setValue(editor_.Value(control));
        boxes_[index]->setText(AdjustEditor::ValueText(control, editor_.Value(control)));
    }
    updating_ = false;
}

void TAdjustForm::ShowPreview() {
    const QImage preview = editor_.Preview();
    // A null preview empties the label instead of leaving the previous picture shown.
    if (preview.isNull())
        preview_->clear();
    else
        preview_->setPixmap(QPixmap::fromImage(preview));
}
