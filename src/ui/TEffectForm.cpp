/*
 * Builds the "Photo Effect" dialog as a view over an EffectPicker: the effect list, the timing
 * fields and the camera frames write each choice into the picker, and ShowPreview, ShowTiming and
 * ShowCamera copy the picker's state back into the widgets. Execute opens the picker first and
 * fills the widgets only afterwards, with signals blocked so that filling them is not taken for an
 * edit. The picker gets a poster that queues its work onto this dialog's thread, and its OnFrame
 * callback repaints the preview. done sends OK to Accept and every other ending to Close.
 */
#include "ui/TEffectForm.h"
#include "core/EffectCodes.h"
#include "core/TProject.h"
#include "render/EffectIcons.h"
#include "render/SlideTransitions.h"
#include "render/TransitionEffects.h"
#include "ui/CameraFramesWidget.h"
#include "ui/DialogButtons.h"
#include "ui/FieldLabel.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 32;
constexpr int kCameraWidth = 240;

} // namespace

TEffectForm::TEffectForm(ProjectHistory& history, Prompter& prompter, QWidget* parent)
    : QDialog(parent), picker_(history, prompter, [this](std::function<void()> work) {
          QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
      }) {
    setWindowTitle(tr("Photo Effect"));
    setAccessibleName(tr("Photo Effect"));
    setModal(true);

    preview_ = new QLabel(this);
    preview_->setAccessibleName(tr("Effect preview"));
    preview_->setFixedSize(EffectPicker::kPreviewSize);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);

    effects_ = new QListWidget(this);
    effects_->setAccessibleName(tr("Effects"));
    effects_->setIconSize(QSize(kIconSize, kIconSize));
    effects_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The screen's pixel ratio goes to each icon together with its size in logical pixels.
    const qreal ratio = devicePixelRatioF();
    // Row n is effect code n; "Custom" comes last.
    for (int code = EffectCodes::kNone; code <= EffectCodes::kCustom; ++code) {
        auto* item =
            new QListWidgetItem(QPixmap::fromImage(EffectIcon(code, kIconSize, ratio)), EffectName(code));
        item->setData(Qt::AccessibleTextRole, EffectName(code));
        effects_->addItem(item);
    }
    effects_->setMinimumWidth(220);
    effects_->setMinimumHeight(6 * (kIconSize + 6)); // six effects in view at the smallest size
    // Choose runs only when the row differs from the picker's code, so a row set to match the
    // picker does not choose again; the preview and the camera are refreshed either way.
    connect(effects_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != picker_.Code()) picker_.Choose(row);
        ShowPreview();
        ShowCamera();
    });

    cameraBox_ = new QGroupBox(tr("Camera"), this);
    cameraWidget_ = new CameraFramesWidget(camera_, cameraBox_);
    auto* cameraLayout = new QVBoxLayout(cameraBox_);
    cameraLayout->addWidget(cameraWidget_, 0, Qt::AlignHCenter);
    auto* cameraHint =
        new QLabel(tr("Drag the start and end frames, or a corner to resize one."), cameraBox_);
    cameraHint->setWordWrap(true);
    cameraLayout->addWidget(cameraHint);
    // Each change of the frames writes both the start and the end frame into the picker.
    connect(cameraWidget_, &CameraFramesWidget::FramesChanged, this, [this] {
        picker_.SetCamera({camera_.Start(), camera_.End()});
    });

    auto* setAll = NamedButton(tr("Set All Photos Effect Use Current Effect"), this);
    auto* randomAll = NamedButton(tr("Random All Photos Effect"), this);
    connect(setAll, &QPushButton::clicked, this, [this] { picker_.SetAllToCurrent(); });
    connect(randomAll, &QPushButton::clicked, this, [this] { picker_.RandomizeAll(); });

    QDialogButtonBox* buttons = OkCancelButtons(this);

    auto* previewBox = new QGroupBox(tr("Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(preview_);
    previewLayout->addWidget(cameraBox_);
    previewLayout->addStretch(1);
    auto* listBox = new QGroupBox(tr("Effects"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(effects_);
    listLayout->addWidget(MakeTimingBox());
    auto* top = new QHBoxLayout;
    top->addWidget(previewBox);
    top->addWidget(listBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(setAll);
    layout->addWidget(randomAll);
    layout->addWidget(buttons);
    resize(600, 640);

    // Every frame the renderer makes is shown as it arrives.
    picker_.OnFrame = [this] { ShowPreview(); };
}

TEffectForm::~TEffectForm() = default;

// When the picker refuses to open, false comes back without the dialog being shown.
bool TEffectForm::Execute(int album, int photo, const QList<int>& selection) {
    picker_.Open(album, photo, selection);
    if (!picker_.IsOpen()) return false;
    {
        // With the list's signals blocked the row handler does not run, so nothing is chosen
        // again; the refresh happens explicitly below.
        const QSignalBlocker blocker(effects_);
        effects_->setCurrentRow(picker_.Code());
    }
    effects_->scrollToItem(effects_->currentItem());
    // Cleared on each opening, so ShowCamera composes the slide afresh for this photo.
    cameraSlideAsked_ = false;
    camera_.SetFrames(picker_.Camera().Start, picker_.Camera().End);
    ShowTiming();
    ShowPreview();
    ShowCamera();
    // Centres the dialog on the main window: the window's centre minus the dialog's own centre is
    // the top-left corner, e.g. centre (500,400) and a 600x640 dialog (centre (299,319)) give
    // (201,81).
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    return exec() == QDialog::Accepted;
}

// Every way of closing goes through here, so Escape and the title bar's button also reach Close;
// the preview is cleared so no picture is kept between openings.
void TEffectForm::done(int result) {
    if (result == QDialog::Accepted)
        picker_.Accept();
    else
        picker_.Close();
    preview_->clear();
    QDialog::done(result);
}

void TEffectForm::ShowPreview() {
    preview_->setPixmap(QPixmap::fromImage(picker_.PreviewPicture()));
}

// The combo's items follow the transition codes 0 to kTransitionKindCount-1 in order, so its index
// is the code compared with picker_.Transition(); a check box or field change calls TimingEdited.
QGroupBox* TEffectForm::MakeTimingBox() {
    auto* box = new QGroupBox(tr("Transition and time"), this);
    transition_ = new QComboBox(box);
    for (int code = 0; code < kTransitionKindCount; ++code)
        transition_->addItem(TransitionName(*TransitionKindFromCode(code)));
    connect(transition_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index != picker_.Transition()) picker_.ChooseTransition(index);
    });
    // Builds a seconds field from `minimum` up to kLongestTime in steps of 0.5 with two decimals;
    // the display time starts at kShortestDisplay, the transition time at 0.
    const auto seconds = [box](double minimum) {
        auto* field = new QDoubleSpinBox(box);
        field->setRange(minimum, SlideTiming::kLongestTime);
        field->setDecimals(2);
        field->setSingleStep(0.5);
        field->setSuffix(tr(" s"));
        field->setKeyboardTracking(false); // taken on Enter or when the focus leaves, not at each key
        return field;
    };
    ownDisplay_ = new QCheckBox(tr("Own &display time:"), box);
    display_ = seconds(SlideTiming::kShortestDisplay);
    display_->setAccessibleName(tr("Display time"));
    ownTransition_ = new QCheckBox(tr("Own t&ransition time:"), box);
    transitionTime_ = seconds(0);
    transitionTime_->setAccessibleName(tr("Transition time"));
    for (QCheckBox* own : {ownDisplay_, ownTransition_})
        connect(own, &QCheckBox::toggled, this, &TEffectForm::TimingEdited);
    for (QDoubleSpinBox* field : {display_, transitionTime_})
        connect(field, &QDoubleSpinBox::valueChanged, this, &TEffectForm::TimingEdited);
    timedPhotos_ = new QLabel(box);
    timedPhotos_->setWordWrap(true);
    auto* layout = new QFormLayout(box);
    layout->addRow(FieldLabel(tr("&Transition:"), transition_, box), transition_);
    NameComboParts(transition_);
    layout->addRow(ownDisplay_, display_);
    layout->addRow(ownTransition_, transitionTime_);
    layout->addRow(timedPhotos_);
    return box;
}

// All five widgets are blocked so that setting them does not call TimingEdited or ChooseTransition
// and write the shown values back into the picker.
void TEffectForm::ShowTiming() {
    const QSignalBlocker blockTransition(transition_);
    const QSignalBlocker blockOwnDisplay(ownDisplay_);
    const QSignalBlocker blockDisplay(display_);
    const QSignalBlocker blockOwnTransition(ownTransition_);
    const QSignalBlocker blockTransitionTime(transitionTime_);
    transition_->setCurrentIndex(picker_.Transition());
    const SlideTiming::PhotoTimes& times = picker_.Times();
    ownDisplay_->setChecked(times.display.has_value());
    // Without its own time a field shows the album's duration, unchecked and disabled: with no
    // display time and an album photo duration of 5, the box is clear and the disabled field reads
    // 5.
    display_->setValue(times.display.value_or(picker_.AlbumPhotoDuration()));
    display_->setEnabled(times.display.has_value());
    ownTransition_->setChecked(times.transition.has_value());
    transitionTime_->setValue(times.transition.value_or(picker_.AlbumTransDuration()));
    transitionTime_->setEnabled(times.transition.has_value());
    const int photos = picker_.PhotosToTime();
    // The note appears only when more than one photo is timed; %n picks the plural form.
    timedPhotos_->setText(
        photos > 1 ? tr("The transition and times go to the %n selected photos.", "", photos) : QString());
    timedPhotos_->setVisible(photos > 1);
}

void TEffectForm::TimingEdited() {
    // An unchecked box leaves its time empty: own display checked at 3.5 and own transition
    // unchecked give times {display 3.5, transition none}.
    SlideTiming::PhotoTimes times;
    if (ownDisplay_->isChecked()) times.display = display_->value();
    if (ownTransition_->isChecked()) times.transition = transitionTime_->value();
    picker_.SetTimes(times);
    // The fields keep what the user typed; only what applies changes.
    display_->setEnabled(ownDisplay_->isChecked());
    transitionTime_->setEnabled(ownTransition_->isChecked());
}

// For any effect other than "Custom" the frames are hidden and nothing is composed.
void TEffectForm::ShowCamera() {
    const bool custom = picker_.Code() == EffectCodes::kCustom;
    cameraBox_->setVisible(custom);
    if (!custom) return;
    const QSize frame = picker_.FrameSize();
    // The frames area is 240 wide with the photo frame's proportions: 720x576 gives 240*576/720 =
    // 192, so 240x192; std::max keeps a zero frame width from dividing by zero.
    const QSize size(kCameraWidth, kCameraWidth * frame.height() / std::max(1, frame.width()));
    // Only the first call per opening shows the black placeholder and asks for the slide; later
    // calls just refresh.
    if (!cameraSlideAsked_) {
        // Black until the slide has been composed off this thread.
        cameraSlideAsked_ = true;
        QImage waiting(size, QImage::Format_RGB32);
        waiting.fill(Qt::black);
        camera_.SetPicture(waiting);
        cameraWidget_->Refresh();
        picker_.ComposeForCamera(size, [this](const QImage& slide) {
            // A null slide leaves the black placeholder in place.
            if (slide.isNull()) return;
            camera_.SetPicture(slide);
            cameraWidget_->Refresh();
        });
    }
    cameraWidget_->Refresh();
}
