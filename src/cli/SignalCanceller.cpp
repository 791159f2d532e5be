#include "cli/SignalCanceller.h"
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// The end of the watcher's pipe the handler writes to.
volatile sig_atomic_t signalPipe = -1;

void WriteSignalToPipe(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &number, 1);
    errno = savedErrno;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

SignalCanceller::SignalCanceller(std::function<void()> cancel) : cancel_(std::move(cancel)) {
    if (::pipe2(pipe_, O_CLOEXEC) != 0) return; // no watcher: the signals keep their default action
    signalPipe = pipe_[1];
    watcher_ = std::thread([this] { Watch(); });
    SetHandler(WriteSignalToPipe);
}

SignalCanceller::~SignalCanceller() {
    if (!watcher_.joinable()) return;
    SetHandler(SIG_DFL);
    signalPipe = -1;
    ::close(pipe_[1]); // the watcher reads the end of the pipe and returns
    watcher_.join();
    ::close(pipe_[0]);
}

void SignalCanceller::Watch() {
    unsigned char number = 0;
    while (true) {
        const ssize_t count = ::read(pipe_[0], &number, 1);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        int none = 0;
        signal_.compare_exchange_strong(none, number);
        if (cancel_) cancel_();
    }
}
