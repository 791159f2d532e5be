/*
 * Calls onTick every intervalMs on a thread of its own until stopping_ is set. RequestStop sets
 * the flag and wakes the wait at once, and Stop also joins unless it runs on the clock's own
 * thread.
 */
#include "render/TClock.h"

TClock::TClock(std::function<void()> onTick, int intervalMs)
    : onTick_(std::move(onTick)), intervalMs_(intervalMs), thread_([this] { Run(); }) {
    std::lock_guard lock(mutex_);
    threadId_ = thread_.get_id();
}

TClock::~TClock() {
    Stop();
    std::lock_guard join(joinMutex_);
    if (thread_.joinable()) thread_.join();
}

void TClock::RequestStop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

void TClock::Stop() {
    RequestStop();
    if (threadId_ == std::this_thread::get_id()) return;
    std::lock_guard join(joinMutex_);
    if (thread_.joinable()) thread_.join();
}

void TClock::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Monotonic wait: a change of the wall clock does not bend the ticks.
        wake_.wait_for(lock, std::chrono::milliseconds(intervalMs_), [this] { return stopping_; });
        if (stopping_) return;
        // Unlocked during the tick, so that a tick that calls Stop or RequestStop can take mutex_.
        lock.unlock();
        if (onTick_) onTick_();
        lock.lock();
    }
}
