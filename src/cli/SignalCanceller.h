#pragma once
#include "core/SignalPipe.h"
#include <atomic>
#include <functional>
#include <thread>

// While it lives, Ctrl+C (SIGINT), SIGTERM, SIGHUP (the terminal closed, the
// connection dropped) and SIGQUIT do not end the process: each
// calls `cancel` on a watcher thread of its own, where any code may run. The
// watcher reads the signals' numbers from a SignalPipe. One object at a time.
//
// Threads: `cancel` runs on the watcher thread, at most once per signal;
// Signal() may be read from any thread.
class SignalCanceller {
public:
    explicit SignalCanceller(std::function<void()> cancel);
    // Puts the signals' default actions back and ends the watcher.
    ~SignalCanceller();
    SignalCanceller(const SignalCanceller&) = delete;
    SignalCanceller& operator=(const SignalCanceller&) = delete;

    // The first signal received, 0 while none has come.
    int Signal() const { return signal_; }
    bool Signalled() const { return signal_ != 0; }
    // The exit status a shell gives a process ended by the signal: 128 + its number.
    int ExitCode() const { return 128 + signal_; }

private:
    void Watch();

    std::function<void()> cancel_;
    std::atomic<int> signal_{0};
    SignalPipe pipe_;
    std::thread watcher_;
};
