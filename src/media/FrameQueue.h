#pragma once
#include <QImage>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// A small bounded queue of frames between the thread that produces them and
// the encoding thread. Push blocks while the queue is full, Pop while it is
// empty. Thread-safe.
class FrameQueue {
public:
    explicit FrameQueue(int capacity) : capacity_(capacity) {}

    // Producer: adds a frame; false (frame dropped) once the consumer cancelled.
    bool Push(const QImage& frame);
    // Producer: no more frames will come.
    void Finish();
    // Consumer: the next frame, or nothing once the producer finished and
    // every frame was taken, or the queue was cancelled.
    std::optional<QImage> Pop();
    // Consumer: stops taking frames; wakes and refuses the producer.
    void Cancel();

private:
    const size_t capacity_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QImage> frames_;
    bool finished_ = false;
    bool cancelled_ = false;
};
