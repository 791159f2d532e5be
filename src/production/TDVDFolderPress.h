#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Animates the DVD-folder progress while authoring runs: creeps up by 0.01
// a second (never past 99) until told to stop, then counts up through every
// whole value to 100 and reports 100 once more.
class TDVDFolderPress {
public:
    // `report` receives whole percentages on this object's thread.
    explicit TDVDFolderPress(std::function<void(int percent)> report, int intervalMs = 1000);
    ~TDVDFolderPress();

    // Requests the stop and waits for the final reports.
    void Stop();

private:
    void Run();

    std::function<void(int)> report_;
    const int intervalMs_;
    float progress_ = 0.1f;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};
