#include "app/QuitSignals.h"
#include <QSocketNotifier>
#include <csignal>
#include <unistd.h>

QuitSignals::QuitSignals(std::function<void(int)> quit)
    : quit_(std::move(quit)), pipe_({SIGTERM, SIGINT, SIGHUP}) {
    // Without the pipe the signals keep their default action: they end the program.
    if (!pipe_.IsOpen()) return;
    notifier_ = new QSocketNotifier(pipe_.ReadEnd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
}

QuitSignals::~QuitSignals() {
    delete notifier_; // before the pipe it watches closes
}

void QuitSignals::Read() {
    unsigned char number = 0;
    if (::read(pipe_.ReadEnd(), &number, 1) != 1) return;
    if (quit_) quit_(number);
}
