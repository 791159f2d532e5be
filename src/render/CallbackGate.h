#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Lets worker threads raise events that another thread may detach at any
// moment. Once Close() has returned, no event passes the gate any more and
// none is still running, except one that called Close() itself (it goes on to
// its end). Receivers must not wait for the thread that closes the gate.
class CallbackGate {
public:
    // Runs `event` unless the gate is closed.
    template <class Event> void Raise(Event&& event) {
        if (!Enter()) return;
        struct Leave {
            CallbackGate& gate;
            ~Leave() { gate.Leave(); }
        } leave{*this};
        event();
    }
    // Closes the gate and waits for the events of other threads that passed it.
    void Close();
    bool Closed() const;

private:
    bool Enter();
    void Leave();
    bool OthersInside() const;

    mutable std::mutex mutex_;
    std::condition_variable left_;
    bool closed_ = false;
    std::vector<std::thread::id> inside_; // one entry per running event
};
