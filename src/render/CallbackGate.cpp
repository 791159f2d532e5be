/*
 * Enter and Leave keep one thread id per running event; Close sets the flag and waits on left_
 * until only the closing thread's entries remain.
 */
#include "render/CallbackGate.h"
#include <algorithm>

bool CallbackGate::Enter() {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    inside_.push_back(std::this_thread::get_id());
    return true;
}

void CallbackGate::Leave() {
    {
        std::lock_guard lock(mutex_);
        inside_.erase(std::find(inside_.begin(), inside_.end(), std::this_thread::get_id()));
    }
    left_.notify_all();
}

bool CallbackGate::OthersInside() const {
    const std::thread::id self = std::this_thread::get_id();
    return std::any_of(inside_.begin(), inside_.end(), [self](std::thread::id id) { return id != self; });
}

void CallbackGate::Close() {
    std::unique_lock lock(mutex_);
    closed_ = true;
    // Own entries are skipped, so Close called within an event does not wait on itself.
    left_.wait(lock, [this] { return !OthersInside(); });
}

bool CallbackGate::Closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}
