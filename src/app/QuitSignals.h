#pragma once
#include "core/SignalPipe.h"
#include <QObject>
#include <functional>

class QSocketNotifier;

// While it lives, SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C in a terminal, the
// end of a session) do not end the process at once: each calls `quit` with
// the signal's number on the UI thread, through the event loop: a socket
// notifier reads the numbers from a SignalPipe. One object at a time.
//
// Threads: created, used and destroyed on the UI thread.
class QuitSignals : public QObject {
public:
    explicit QuitSignals(std::function<void(int signal)> quit);
    // Puts the signals' default actions back.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void Read();

    std::function<void(int)> quit_;
    SignalPipe pipe_;
    QSocketNotifier* notifier_ = nullptr;
};
