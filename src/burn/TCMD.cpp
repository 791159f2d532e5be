#include "burn/TCMD.h"

namespace {

// The command whose runner thread this is: set by the thread itself, so that
// asking needs no look at the std::thread object Start may still be writing.
thread_local const TCMD* runningHere = nullptr;

} // namespace

TCMD::TCMD(CommandChain command) : command_(std::move(command)) {}

bool TCMD::IsRunnerThread() const {
    return runningHere == this;
}

TCMD::~TCMD() {
    if (!thread_.joinable()) return;
    if (IsRunnerThread()) {
        thread_.detach(); // released from its own end handler: nothing left to wait for
        return;
    }
    Cancel();
    thread_.join();
}

void TCMD::Start() {
    thread_ = std::thread([this] {
        runningHere = this;
        outcome_ = RunCommandChain(runner_, command_, false);
        if (OnTerminate) OnTerminate(*this);
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        finishedChanged_.notify_all();
    });
}

void TCMD::Cancel() {
    runner_.cancel();
}

void TCMD::Wait() {
    if (!thread_.joinable() || IsRunnerThread()) return;
    std::unique_lock lock(mutex_);
    finishedChanged_.wait(lock, [this] { return finished_.load(); });
}
