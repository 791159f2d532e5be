#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One row of the export dialog: a progress bar (0 to 100) and its label.
struct ProgressRow {
    QString label;
    int percent = 0;
};

// What the export dialog shows during a run: one progress row per stage, the
// elapsed-time clock and the state of its buttons. The dialog draws it; the
// export workflow changes it. UI thread only; OnChanged tells the dialog to
// refresh after every change.
class ExportDialogModel {
    Q_DECLARE_TR_FUNCTIONS(ExportDialogModel)

public:
    static constexpr int kMaxRows = 12;

    // Replaces every row by one per label, each at 0 (at most kMaxRows).
    void MakeRows(const QStringList& labels);
    const QList<ProgressRow>& Rows() const { return rows_; }
    // Row `index` shows `percent` of a stage: "Make Menu... 40%", or
    // "Make Menu... Done" above 99. A row that does not exist is left alone.
    void SetStageProgress(int index, const QString& stage, int percent);
    void SetRow(int index, const QString& label, int percent);
    // The end of a run that did not finish: the first stage not done says
    // why (`state`: "Failed", "Cancelled") and keeps its percentage.
    void MarkUnfinishedStage(const QString& state);

    // The elapsed-time clock: monotonic, read once a second by the dialog.
    void StartClock();
    void StopClock();
    bool ClockRunning() const { return clockRunning_; }
    qint64 ElapsedSeconds() const;
    // "hh:mm:ss", the hours as many digits as they need.
    QString ElapsedText() const;

    // "Cancel" while the run works, "Close" once it has finished or was cancelled.
    QString CloseCaption() const { return closeCaption_; }
    void SetCloseCaption(const QString& caption);
    // The "Work Folder" button, disabled while the run works.
    bool WorkFolderEnabled() const { return workFolderEnabled_; }
    void SetWorkFolderEnabled(bool enabled);
    // The wait cursor shown while a cancel waits for production to stop.
    bool WaitCursor() const { return waitCursor_; }
    void SetWaitCursor(bool shown);

    // Back to the look of a fresh dialog: no rows, "Cancel", clock at zero.
    void Reset();

    std::function<void()> OnChanged;

private:
    void Changed();

    QList<ProgressRow> rows_;
    QStringList stages_; // the rows' stage names, as made
    QElapsedTimer clock_;
    bool clockRunning_ = false;
    qint64 stoppedSeconds_ = 0;
    QString closeCaption_ = tr("Cancel");
    bool workFolderEnabled_ = false;
    bool waitCursor_ = false;
};
