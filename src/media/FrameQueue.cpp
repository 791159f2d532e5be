/*
 * A bounded deque guarded by one mutex, with one condition variable that wakes both sides. Push
 * waits for room and Pop waits for a frame or for the end. Finish or Cancel releases any thread
 * that is waiting.
 */
#include "media/FrameQueue.h"

bool FrameQueue::Push(const QImage& frame) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return cancelled_ || frames_.size() < capacity_; });
    if (cancelled_) return false;
    frames_.push_back(frame);
    changed_.notify_all();
    return true;
}

void FrameQueue::Finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

std::optional<QImage> FrameQueue::Pop() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return cancelled_ || finished_ || !frames_.empty(); });
    // After Finish, frames still queued are handed out before Pop returns nothing; Cancel discards
    // them at once.
    if (cancelled_ || frames_.empty()) return std::nullopt;
    QImage frame = std::move(frames_.front());
    frames_.pop_front();
    changed_.notify_all();
    return frame;
}

void FrameQueue::Cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    frames_.clear();
    changed_.notify_all();
}
