/*
 * Runs a watcher thread that reads signal numbers from the SignalPipe one byte at a time. The
 * destructor closes the write end so that the blocked read returns and the thread can be joined.
 */
#include "cli/SignalCanceller.h"
#include <cerrno>
#include <csignal>
#include <unistd.h>

SignalCanceller::SignalCanceller(std::function<void()> cancel)
    : cancel_(std::move(cancel)), pipe_({SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    if (pipe_.IsOpen()) watcher_ = std::thread([this] { Watch(); });
}

SignalCanceller::~SignalCanceller() {
    pipe_.CloseWriteEnd(); // the watcher reads the end of the pipe and returns
    if (watcher_.joinable()) watcher_.join();
}

void SignalCanceller::Watch() {
    unsigned char number = 0;
    while (true) {
        const ssize_t count = ::read(pipe_.ReadEnd(), &number, 1);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        int none = 0;
        // The exchange succeeds only from 0, so the first signal's number is kept, while every
        // later signal still calls cancel_.
        signal_.compare_exchange_strong(none, number);
        if (cancel_) cancel_();
    }
}
