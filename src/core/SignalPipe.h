#pragma once
#include <initializer_list>
#include <vector>

// While it lives, the given signals do not take their default action: the
// handler writes each signal's number, one byte, to a pipe whose read end
// the owner watches (a thread, a socket notifier). Writing to a pipe is
// async-signal-safe, so anything may then run on the reading side. One
// object at a time in a process.
//
// Threads: created and destroyed on one thread; ReadEnd() may be read from
// any thread.
class SignalPipe {
public:
    explicit SignalPipe(std::initializer_list<int> watched);
    // Puts the default actions back and closes both ends.
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // False when no pipe could be made: the signals keep their default action.
    bool IsOpen() const { return fds_[0] >= 0; }
    int ReadEnd() const { return fds_[0]; }
    // Puts the default actions back and closes the write end, so a reader
    // blocked on the read end sees the end of the file.
    void CloseWriteEnd();

private:
    void SetHandler(void (*handler)(int));

    std::vector<int> signals_;
    int fds_[2] = {-1, -1};
};
