#pragma once
#include "burn/CommandChain.h"
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Runs one burner command in the background, on a thread of its own, and
// reports its end through OnTerminate, called on that thread (receivers that
// touch windows hand the call to the UI thread). One object per command.
class TCMD {
public:
    explicit TCMD(CommandChain command);
    // Cancels a running command and waits for its thread.
    ~TCMD();
    TCMD(const TCMD&) = delete;
    TCMD& operator=(const TCMD&) = delete;

    // Set before Start(); called once when the command has ended, also after a cancel.
    std::function<void(TCMD& sender)> OnTerminate;

    void Start();
    // Ends the running tool and its children; the chain stops. Any thread.
    void Cancel();
    // Waits until the command has ended and OnTerminate has returned. Not
    // from inside OnTerminate.
    void Wait();
    // True once OnTerminate has returned.
    bool Finished() const { return finished_; }
    // True on this command's own runner thread (in OnTerminate).
    bool IsRunnerThread() const;
    // Valid from the call of OnTerminate on.
    const CommandOutcome& Outcome() const { return outcome_; }

private:
    CommandChain command_;
    ToolRunner runner_;
    CommandOutcome outcome_;
    std::atomic<bool> finished_{false};
    std::mutex mutex_;
    std::condition_variable finishedChanged_;
    std::thread thread_;
};
