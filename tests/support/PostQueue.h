#pragma once
// Stands in for the UI thread's event queue: workers post, the test thread
// drains and runs the work in order.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class PostQueue {
public:
    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        posted_.notify_all();
    }
    std::function<void(std::function<void()>)> Poster() {
        return [this](std::function<void()> work) { Post(std::move(work)); };
    }
    // Runs everything posted so far (and what that posts in turn).
    void Drain() {
        while (true) {
            std::function<void()> work;
            {
                std::lock_guard lock(mutex_);
                if (queue_.empty()) return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
    }
    // Drains until `done` holds; false when `timeout` passed first.
    bool DrainUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (true) {
            Drain();
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::unique_lock lock(mutex_);
            posted_.wait_for(lock, std::chrono::milliseconds(20), [this] { return !queue_.empty(); });
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> queue_;
};
