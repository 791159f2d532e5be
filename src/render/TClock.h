#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A thread that calls `onTick` once a second until stopped. Stop may be
// called from any thread, the clock's own tick included.
class TClock {
public:
    explicit TClock(std::function<void()> onTick, int intervalMs = 1000);
    ~TClock();

    // Tells the clock to end; joins it unless called from the clock itself
    // (the destructor joins then).
    void Stop();
    // Tells the clock to end without waiting for it.
    void RequestStop();

private:
    void Run();

    std::function<void()> onTick_;
    const int intervalMs_;
    std::mutex mutex_;
    std::mutex joinMutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
    std::thread::id threadId_; // never changes after construction
};
