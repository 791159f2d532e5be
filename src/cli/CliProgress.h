#pragma once
#include <QString>
#include <mutex>

// Progress of long commands on standard error: a bar redrawn in place when
// standard error is a terminal, plain lines (one per change of whole ten
// percent, and the end) otherwise. Thread-safe.
class CliProgress {
public:
    CliProgress();
    // Reports `percent` of the stage called `label`.
    void Report(const QString& label, int percent);
    // Ends the current bar's line.
    void Finish();
    // Ends a stage that did not finish: "Album 2: Failed" (or "Cancelled").
    void FinishUnfinished(const QString& state);

private:
    std::mutex mutex_;
    const bool terminal_;
    QString label_;
    int lastShown_ = -1;
};
