#pragma once
#include <QDialog>
#include <QList>

class ExportWorkflow;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TProject;

// The export dialog ("Export"): one progress row per stage of a run, the
// elapsed-time clock, "Work Folder" and "Cancel" (captioned "Close" once the
// run has ended). A view over the workflow's dialog model; every way of
// closing it (the button, Escape) asks the workflow's CancelRun() first. It
// has no close box. UI thread only.
class ExportForm : public QDialog {
    Q_OBJECT
public:
    ExportForm(ExportWorkflow& workflow, const TProject& project, QWidget* parent);
    ~ExportForm() override;

    // Shows the dialog for the run that has just started, modal over the
    // main window, and returns at once.
    void ShowRun();

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QProgressBar* bar;
        QLabel* label;
    };

    QWidget* MakeRowArea();
    QWidget* MakeClockRow();
    QWidget* MakeButtonRow();
    void Refresh();
    void SetRowCount(int count);
    void ShowWaitCursor(bool shown);
    void TickClock();

    ExportWorkflow& workflow_;
    const TProject& project_;
    QVBoxLayout* rowLayout_ = nullptr;
    QList<Row> rows_;
    QLabel* clock_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    QPushButton* workFolderButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    bool waitCursorShown_ = false;
};
