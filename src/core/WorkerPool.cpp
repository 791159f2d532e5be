/*
 * Runs queued tasks on up to threadCount threads, started only as work arrives and all joined in
 * the destructor. Queue, Work and WaitForDone share one mutex over the queue, the idle and running
 * counts and the stop flag; workArrived_ wakes workers, allDone_ wakes waiters.
 */
#include "core/WorkerPool.h"
#include <algorithm>

WorkerPool::WorkerPool(int threadCount) : threadCount_(std::max(1, threadCount)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        stopping_ = true;
    }
    workArrived_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkerPool::Start(std::function<void()> task) {
    Queue(std::move(task), false);
}

void WorkerPool::StartFirst(std::function<void()> task) {
    Queue(std::move(task), true);
}

void WorkerPool::Queue(std::function<void()> task, bool first) {
    {
        std::lock_guard lock(mutex_);
        if (first)
            queue_.push_front(std::move(task));
        else
            queue_.push_back(std::move(task));
        // Example: one idle thread and two queued tasks gives 1 < 2, so a thread is added while
        // fewer than threadCount_ exist.
        const bool everyThreadBusy = idleThreads_ < int(queue_.size());
        if (everyThreadBusy && int(threads_.size()) < threadCount_) threads_.emplace_back([this] { Work(); });
    }
    workArrived_.notify_one();
}

void WorkerPool::Clear() {
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
    }
    allDone_.notify_all();
}

void WorkerPool::WaitForDone() {
    std::unique_lock lock(mutex_);
    allDone_.wait(lock, [this] { return queue_.empty() && runningTasks_ == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // Counted idle only while waiting, so Queue can tell whether a waiting thread will take a
        // new task.
        ++idleThreads_;
        workArrived_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idleThreads_;
        if (stopping_) return;
        std::function<void()> task = std::move(queue_.front());
        queue_.pop_front();
        ++runningTasks_;
        lock.unlock();
        task();
        task = nullptr; // what the task holds goes before the pool counts it done
        lock.lock();
        --runningTasks_;
        if (queue_.empty() && runningTasks_ == 0) allDone_.notify_all();
    }
}
