#include "ui/TEffectForm.h"
#include "core/EffectCodes.h"
#include "render/EffectIcons.h"
#include "render/TransitionEffects.h"
#include "ui/DialogButtons.h"
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 32;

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
    const qreal ratio = devicePixelRatioF();
    for (int code = EffectCodes::kNone; code <= EffectCodes::kLast; ++code) {
        auto* item =
            new QListWidgetItem(QPixmap::fromImage(EffectIcon(code, kIconSize, ratio)), EffectName(code));
        item->setData(Qt::AccessibleTextRole, EffectName(code));
        effects_->addItem(item);
    }
    effects_->setMinimumWidth(220);
    connect(effects_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != picker_.Code()) picker_.Choose(row);
        ShowPreview();
    });

    auto* setAll = NamedButton(tr("Set All Photos Effect Use Current Effect"), this);
    auto* randomAll = NamedButton(tr("Random All Photos Effect"), this);
    connect(setAll, &QPushButton::clicked, this, [this] { picker_.SetAllToCurrent(); });
    connect(randomAll, &QPushButton::clicked, this, [this] { picker_.RandomizeAll(); });

    QDialogButtonBox* buttons = OkCancelButtons(this);

    auto* previewBox = new QGroupBox(tr("Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    previewLayout->addWidget(preview_);
    previewLayout->addStretch(1);
    auto* listBox = new QGroupBox(tr("Effects"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(effects_);
    auto* top = new QHBoxLayout;
    top->addWidget(previewBox);
    top->addWidget(listBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(setAll);
    layout->addWidget(randomAll);
    layout->addWidget(buttons);
    resize(560, 420);

    // Every frame the renderer makes is shown as it arrives.
    picker_.OnFrame = [this] { ShowPreview(); };
}

TEffectForm::~TEffectForm() = default;

bool TEffectForm::Execute(int album, int photo) {
    picker_.Open(album, photo);
    if (!picker_.IsOpen()) return false;
    {
        const QSignalBlocker blocker(effects_);
        effects_->setCurrentRow(picker_.Code());
    }
    effects_->scrollToItem(effects_->currentItem());
    ShowPreview();
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    return exec() == QDialog::Accepted;
}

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
