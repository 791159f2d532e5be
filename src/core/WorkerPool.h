#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed number of worker threads that run queued tasks in the order given.
// Threads start as work comes, up to the count, and stay until the pool is
// destroyed. Built on the standard library's threads and locks only, so the
// thread sanitizer follows every hand-over (it cannot follow Qt's pool).
// Thread-safe.
class WorkerPool {
public:
    explicit WorkerPool(int threadCount);
    // Drops what is queued and waits for the tasks that run.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int ThreadCount() const { return threadCount_; }

    void Start(std::function<void()> task);
    // Before every task still queued: the next one a free thread takes.
    void StartFirst(std::function<void()> task);
    // Drops the tasks not yet started; running ones go on.
    void Clear();
    // Returns once nothing is queued and no task runs.
    void WaitForDone();

private:
    void Queue(std::function<void()> task, bool first);
    void Work();

    const int threadCount_;
    std::mutex mutex_;
    std::condition_variable workArrived_;
    std::condition_variable allDone_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    int idleThreads_ = 0;
    int runningTasks_ = 0;
    bool stopping_ = false;
};
