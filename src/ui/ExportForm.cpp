/*
 * Shows an export run as a modal dialog driven by the workflow's dialog model. The model's
 * OnChanged callback calls Refresh, which matches the progress rows to the model's rows. Refresh
 * also sets the clock, the button states and the wait cursor. While the run is shown, a one-second
 * timer re-reads the elapsed text. Cancel and Escape go through the workflow's CancelRun. The
 * destructor unhooks both callbacks and drops any wait cursor it set.
 */
#include "ui/ExportForm.h"
#include "core/TProject.h"
#include "workflow/ExportWorkflow.h"
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kBarWidth = 220;
// A 16-pixel bar plus 4 pixels of spacing gives one row every 20 pixels.
constexpr int kRowHeight = 16; // with the row spacing, one row every 20 pixels
constexpr int kRowSpacing = 4;
// The row area is at least 4 × (16 + 4) + 16 = 96 pixels high, even with fewer rows.
constexpr int kMinimumRowsShown = 4;

// Progress bars draw their filled part in the Highlight color in most styles, so this turns the
// bars green.
QPalette GreenBarPalette(QPalette palette) {
    palette.setColor(QPalette::Highlight, QColor(46, 160, 67));
    return palette;
}

} // namespace

ExportForm::ExportForm(ExportWorkflow& workflow, const TProject& project, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      workflow_(workflow), project_(project) {
    setWindowTitle(tr("Export"));
    setAccessibleName(tr("Export"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // The dialog always takes the layout's size hint, so it grows and shrinks as progress rows are
    // added or removed.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(MakeRowArea());
    layout->addWidget(MakeClockRow());
    layout->addWidget(MakeButtonRow());

    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(1000);
    connect(clockTimer_, &QTimer::timeout, this, &ExportForm::TickClock);
    workflow_.Dialog().OnChanged = [this] { Refresh(); };
    // A confirmed cancel closes the dialog once the run has ended.
    workflow_.OnCancelEnded = [this] {
        clockTimer_->stop();
        QDialog::reject();
    };
    // Fills rows, clock and buttons from the model before the dialog is first shown.
    Refresh();
}

ExportForm::~ExportForm() {
    // Clears the callbacks so the workflow cannot call into this form after it is gone.
    workflow_.Dialog().OnChanged = nullptr;
    workflow_.OnCancelEnded = nullptr;
    ShowWaitCursor(false);
}

QWidget* ExportForm::MakeRowArea() {
    auto* area = new QFrame(this);
    area->setFrameShape(QFrame::StyledPanel);
    area->setAccessibleName(tr("Progress"));
    area->setMinimumHeight(kMinimumRowsShown * (kRowHeight + kRowSpacing) + 16);
    rowLayout_ = new QVBoxLayout(area);
    rowLayout_->setContentsMargins(10, 8, 10, 8);
    rowLayout_->setSpacing(kRowSpacing);
    // The trailing stretch keeps the rows packed at the top; rows are inserted before it.
    rowLayout_->addStretch(1);
    return area;
}

QWidget* ExportForm::MakeClockRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 0, 2, 0);
    auto* caption = new QLabel(tr("Totall Time elapsed:"), row);
    clock_ = new QLabel("00:00:00", row);
    clock_->setAccessibleName(tr("Totall Time elapsed"));
    QFont clockFont = clock_->font();
    clockFont.setBold(true);
    clock_->setFont(clockFont);
    caption->setBuddy(clock_);
    layout->addWidget(caption);
    layout->addWidget(clock_);
    layout->addStretch(1);
    return row;
}

QWidget* ExportForm::MakeButtonRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    workFolderButton_ = new QPushButton(tr("Work Folder"), row);
    workFolderButton_->setAccessibleName(tr("Work Folder"));
    workFolderButton_->setToolTip(tr("Open the work folder"));
    workFolderButton_->setAutoDefault(false);
    closeButton_ = new QPushButton(tr("Cancel"), row);
    closeButton_->setAccessibleName(tr("Cancel"));
    // Gives Cancel at least the Work Folder button's width, which also covers the caption Refresh
    // sets later.
    closeButton_->setMinimumWidth(workFolderButton_->sizeHint().width());
    layout->addWidget(workFolderButton_);
    layout->addStretch(1);
    layout->addWidget(closeButton_);
    connect(workFolderButton_, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(project_.WorkFolder)); });
    connect(closeButton_, &QPushButton::clicked, this, &ExportForm::reject);
    return row;
}

void ExportForm::ShowRun() {
    Refresh();
    clockTimer_->start();
    // open() returns at once, so the caller goes on while the dialog stays up.
    open();
}

// "Cancel" / "Close" and Escape: the workflow decides whether the run may
// end; after a confirmed cancel it closes the dialog when the run has ended.
void ExportForm::reject() {
    // When CancelRun returns false, the dialog stays open and the timer keeps running.
    if (!workflow_.CancelRun()) return;
    clockTimer_->stop();
    QDialog::reject();
}

// Minimizing the dialog minimizes the main window with it.
void ExportForm::changeEvent(QEvent* event) {
    // The main window is minimized together with the dialog whenever the dialog is minimized and
    // has a parent.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && parentWidget())
        parentWidget()->window()->showMinimized();
    QDialog::changeEvent(event);
}

void ExportForm::Refresh() {
    const ExportDialogModel& model = workflow_.Dialog();
    const QList<ProgressRow>& rows = model.Rows();
    // Resizes rows_ to the model's row count first, so the loop below can index both lists with
    // the same i.
    SetRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        rows_[i].bar->setValue(rows[i].percent);
        rows_[i].label->setText(rows[i].label);
        rows_[i].bar->setAccessibleName(rows[i].label);
    }
    TickClock();
    workFolderButton_->setEnabled(model.WorkFolderEnabled());
    closeButton_->setText(model.CloseCaption());
    closeButton_->setAccessibleName(model.CloseCaption());
    ShowWaitCursor(model.WaitCursor());
}

void ExportForm::SetRowCount(int count) {
    while (rows_.size() > count) {
        const Row row = rows_.takeLast();
        // Deleting the row's line widget also deletes its bar and label, and Qt takes it out of
        // the layout.
        delete row.bar->parentWidget();
    }
    while (rows_.size() < count) {
        auto* line = new QWidget(rowLayout_->parentWidget());
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        auto* bar = new QProgressBar(line);
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        bar->setFixedSize(kBarWidth, kRowHeight);
        bar->setPalette(GreenBarPalette(bar->palette()));
        auto* label = new QLabel(line);
        // Sizes each label for the text "Make DVD Folder... Done" plus 8 pixels, so the row keeps
        // its width as its text changes.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(ExportWorkflow::tr("Make DVD Folder") +
                                                                      "... " +
                                                                      ExportDialogModel::tr("Done")) +
                               8);
        layout->addWidget(bar);
        layout->addWidget(label, 1);
        // Index rows_.size() puts the new line after the existing rows and before the stretch.
        rowLayout_->insertWidget(int(rows_.size()), line);
        rows_.append({bar, label});
    }
}

void ExportForm::TickClock() {
    clock_->setText(workflow_.Dialog().ElapsedText());
}

void ExportForm::ShowWaitCursor(bool shown) {
    // Qt's override cursors stack, so this guard keeps exactly one restore for each set.
    if (shown == waitCursorShown_) return;
    waitCursorShown_ = shown;
    if (shown)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
