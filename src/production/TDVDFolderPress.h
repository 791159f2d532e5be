#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Animates the DVD-folder progress while authoring runs: creeps up by 0.01
// a second (never past 99) until told to stop, then counts up through every
// whole value to 100 and reports 100 once more; a stop of a stage that did not
// finish ends the reports where they are.
class TDVDFolderPress {
public:
    // `report` receives whole percentages on this object's thread.
    explicit TDVDFolderPress(std::function<void(int percent)> report, int intervalMs = 1000);
    ~TDVDFolderPress();

    // Requests the stop and waits for the final reports. `finished`: the
    // stage has ended well and its count goes on to 100. The destructor stops
    // an unfinished stage.
    void Stop(bool finished = true);

private:
    void Run();

    std::function<void(int)> report_;
    const int intervalMs_;
    float progress_ = 0.1f;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool finished_ = false;
    std::thread thread_;
};
