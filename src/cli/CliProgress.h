#pragma once
#include <QString>

// Progress of a long command on standard error: a bar redrawn in place when
// standard error is a terminal, otherwise one plain line per whole percent.
class CliProgress {
public:
    explicit CliProgress(const QString& label);
    ~CliProgress();
    CliProgress(const CliProgress&) = delete;
    CliProgress& operator=(const CliProgress&) = delete;

    void Update(qint64 done, qint64 total);

private:
    QString label_;
    bool terminal_;
    int lastPercent_ = -1;
};
