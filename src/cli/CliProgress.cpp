/*
 * Shows progress for one stage at a time on standard error. At construction it chooses between a
 * bar redrawn in place (for a terminal) and plain lines (otherwise). Report switches stage when
 * the label changes, Finish closes the current line, and FinishUnfinished writes a failure word
 * first. All three share label_ and lastShown_ under one mutex.
 */
#include "cli/CliProgress.h"
#include <cstdio>
#include <unistd.h>

CliProgress::CliProgress() : terminal_(isatty(STDERR_FILENO) == 1) {}

void CliProgress::Report(const QString& label, int percent) {
    std::lock_guard lock(mutex_);
    percent = std::clamp(percent, 0, 100);
    if (label != label_) {
        if (terminal_ && !label_.isEmpty()) std::fputc('\n', stderr);
        label_ = label;
        lastShown_ = -1;
    }
    if (terminal_) {
        if (percent == lastShown_) return;
        // The bar has 30 cells: 45 percent fills 45*30/100 = 13 with '#' and 17 with dots.
        const int filled = percent * 30 / 100;
        std::fprintf(stderr, "\r%-24s [%s%s] %3d%%", qPrintable(label),
                     QString(filled, '#').toUtf8().constData(),
                     QString(30 - filled, '.').toUtf8().constData(), percent);
    } else {
        // A line is printed when the tens digit changes. After 23, a report of 27 is dropped and
        // 31 is shown; 100 always passes unless it was the last one shown.
        if (lastShown_ >= 0 && percent / 10 == lastShown_ / 10 && percent != 100) return;
        if (percent == lastShown_) return;
        std::fprintf(stderr, "%s: %d%%\n", qPrintable(label), percent);
    }
    lastShown_ = percent;
    std::fflush(stderr);
}

void CliProgress::FinishUnfinished(const QString& state) {
    {
        std::lock_guard lock(mutex_);
        if (!label_.isEmpty() && lastShown_ != 100)
            std::fprintf(stderr, "%s%s: %s", terminal_ ? "\n" : "", qPrintable(label_), qPrintable(state));
        if (!terminal_ && !label_.isEmpty() && lastShown_ != 100) std::fputc('\n', stderr);
    }
    Finish();
}

void CliProgress::Finish() {
    std::lock_guard lock(mutex_);
    if (terminal_ && !label_.isEmpty()) std::fputc('\n', stderr);
    label_.clear();
    lastShown_ = -1;
}
