#include "cli/CliProgress.h"
#include <cstdio>
#include <unistd.h>

CliProgress::CliProgress(const QString& label) : label_(label), terminal_(isatty(STDERR_FILENO) == 1) {}

CliProgress::~CliProgress() {
    if (terminal_ && lastPercent_ >= 0) std::fprintf(stderr, "\n");
}

void CliProgress::Update(qint64 done, qint64 total) {
    const int percent = total > 0 ? int(done * 100 / total) : 100;
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    if (!terminal_) {
        std::fprintf(stderr, "%s: %d%%\n", qPrintable(label_), percent);
        return;
    }
    constexpr int kBarWidth = 40;
    const int filled = percent * kBarWidth / 100;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", qPrintable(label_), QByteArray(filled, '#').constData(),
                 QByteArray(kBarWidth - filled, ' ').constData(), percent);
    std::fflush(stderr);
}
