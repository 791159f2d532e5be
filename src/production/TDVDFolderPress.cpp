/*
 * Runs Run on its own thread from construction; thread_ is the last member, so every field is set
 * before the thread reads it. Stop's flag decides whether the reports freeze or count on to 100.
 */
#include "production/TDVDFolderPress.h"

TDVDFolderPress::TDVDFolderPress(std::function<void(int)> report, int intervalMs)
    : report_(std::move(report)), intervalMs_(intervalMs), thread_([this] { Run(); }) {}

TDVDFolderPress::~TDVDFolderPress() {
    Stop(false);
}

void TDVDFolderPress::Stop(bool finished) {
    {
        std::lock_guard lock(mutex_);
        // Only the first stop decides: once Stop(true) has run, the destructor's Stop(false)
        // cannot turn a finished stage into an unfinished one.
        if (!stopping_) finished_ = finished;
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void TDVDFolderPress::Run() {
    auto report = [this](float value) {
        if (report_) report_(static_cast<int>(value));
    };
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        progress_ += 0.01f;
        if (progress_ >= 100) progress_ = 99;
        lock.unlock();
        report(progress_);
        lock.lock();
        wake_.wait_for(lock, std::chrono::milliseconds(intervalMs_), [this] { return stopping_; });
    }
    const bool finished = finished_;
    lock.unlock();
    if (!finished) return;
    // Each step adds one to the fraction, so 42.3 reports 43 … 99 and then 100; the final
    // report(100) always repeats it.
    while (progress_ < 100) {
        progress_ += 1;
        report(progress_);
    }
    report(100);
}
