#include "burn/TCMD.h"

TCMD::TCMD(CommandChain command) : command_(std::move(command)) {}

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
