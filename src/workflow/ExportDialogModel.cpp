/*
 * Holds the export dialog's state: stage rows with their percent, an elapsed-time clock, the close
 * caption, and the work-folder and wait-cursor flags. OnChanged is called after each change so a
 * view can redraw. MakeRows keeps the stage names that later row labels are built from.
 */
#include "workflow/ExportDialogModel.h"
#include "core/ProjectSummary.h"

void ExportDialogModel::MakeRows(const QStringList& labels) {
    rows_.clear();
    // At most kMaxRows labels are kept, and each row starts at 0%.
    stages_ = labels.mid(0, kMaxRows);
    for (const QString& label : stages_)
        rows_.append({label, 0});
    Changed();
}

// Marks the first row not ending in "Done"; if that row already ends in "Failed" or "Cancelled",
// it is left as it is. For example, "Encode... 40%" becomes "Encode... Cancelled" and keeps its
// 40.
void ExportDialogModel::MarkUnfinishedStage(const QString& state) {
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].label.endsWith(tr("Done"))) continue;
        // A burn row names its copies ("Burn DVD Disk 1/1 ... Failed"): it is marked already.
        if (rows_[i].label.endsWith(tr("Failed")) || rows_[i].label.endsWith(tr("Cancelled"))) return;
        SetRow(i, stages_.value(i) + "... " + state, rows_[i].percent);
        return;
    }
}

void ExportDialogModel::SetStageProgress(int index, const QString& stage, int percent) {
    // A percent of 100 or more shows "Done"; 37 gives "Stage... 37%".
    const QString state = percent > 99 ? tr("Done") : QString::number(percent) + "%";
    SetRow(index, stage + "... " + state, percent);
}

void ExportDialogModel::SetRow(int index, const QString& label, int percent) {
    if (index < 0 || index >= rows_.size()) return;
    // An out-of-range index is ignored, and the percent is kept within 0 to 100.
    rows_[index] = {label, qBound(0, percent, 100)};
    Changed();
}

void ExportDialogModel::StartClock() {
    clock_.start();
    clockRunning_ = true;
    stoppedSeconds_ = 0;
    Changed();
}

void ExportDialogModel::StopClock() {
    if (!clockRunning_) return;
    // Freezes the whole seconds at the moment of stopping; a second stop changes nothing.
    stoppedSeconds_ = clock_.elapsed() / 1000;
    clockRunning_ = false;
    Changed();
}

qint64 ExportDialogModel::ElapsedSeconds() const {
    return clockRunning_ ? clock_.elapsed() / 1000 : stoppedSeconds_;
}

QString ExportDialogModel::ElapsedText() const {
    return ProjectSummary::DurationText(ElapsedSeconds());
}

void ExportDialogModel::SetCloseCaption(const QString& caption) {
    closeCaption_ = caption;
    Changed();
}

void ExportDialogModel::SetWorkFolderEnabled(bool enabled) {
    workFolderEnabled_ = enabled;
    Changed();
}

void ExportDialogModel::SetWaitCursor(bool shown) {
    waitCursor_ = shown;
    Changed();
}

void ExportDialogModel::Reset() {
    rows_.clear();
    stages_.clear();
    clockRunning_ = false;
    stoppedSeconds_ = 0;
    // Back to the state before any run: no rows, the clock at zero and stopped, and a "Cancel"
    // caption.
    closeCaption_ = tr("Cancel");
    workFolderEnabled_ = false;
    waitCursor_ = false;
    Changed();
}

void ExportDialogModel::Changed() {
    if (OnChanged) OnChanged();
}
