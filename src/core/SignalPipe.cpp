/*
 * Routes the watched signals into a pipe. The constructor opens a close-on-exec pipe, publishes
 * its write end to the handler, then installs the handler. CloseWriteEnd restores the default
 * actions before it clears and closes the write end, and the destructor then closes the read end.
 */
#include "core/SignalPipe.h"
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The end of the pipe the handler writes to.
volatile sig_atomic_t signalPipe = -1;

void WriteSignalToPipe(int signal) {
    // The write can change errno under whatever code the signal interrupted, so errno is put back
    // afterwards.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &number, 1);
    errno = savedErrno;
}

} // namespace

SignalPipe::SignalPipe(std::initializer_list<int> watched) : signals_(watched) {
    if (::pipe2(fds_, O_CLOEXEC) != 0) {
        fds_[0] = fds_[1] = -1;
        return;
    }
    signalPipe = fds_[1];
    SetHandler(WriteSignalToPipe);
}

SignalPipe::~SignalPipe() {
    CloseWriteEnd();
    if (fds_[0] >= 0) ::close(fds_[0]);
}

void SignalPipe::CloseWriteEnd() {
    if (fds_[1] < 0) return;
    SetHandler(SIG_DFL);
    signalPipe = -1;
    ::close(fds_[1]);
    fds_[1] = -1;
}

void SignalPipe::SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by a watched signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (int signal : signals_)
        sigaction(signal, &action, nullptr);
}
