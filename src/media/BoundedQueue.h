#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// A small bounded queue between two threads of the encoding pipeline. Push
// blocks while the queue is full, Pop while it is empty. Thread-safe.
template <typename T> class BoundedQueue {
public:
    explicit BoundedQueue(size_t capacity) : capacity_(capacity) {}

    // Producer: adds an item; false (item dropped) once the queue was cancelled.
    bool Push(T item) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return cancelled_ || items_.size() < capacity_; });
        if (cancelled_) return false;
        items_.push_back(std::move(item));
        changed_.notify_all();
        return true;
    }

    // Producer: nothing more will come.
    void Finish() {
        std::lock_guard lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }

    // Consumer: the next item, or nothing once the producer finished and all
    // was taken, or the queue was cancelled.
    std::optional<T> Pop() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return cancelled_ || finished_ || !items_.empty(); });
        if (cancelled_ || items_.empty()) return std::nullopt;
        std::optional<T> item(std::move(items_.front()));
        items_.pop_front();
        changed_.notify_all();
        return item;
    }

    // Either side: stops the queue; wakes and refuses both sides.
    void Cancel() {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
        items_.clear();
        changed_.notify_all();
    }

private:
    const size_t capacity_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<T> items_;
    bool finished_ = false;
    bool cancelled_ = false;
};
