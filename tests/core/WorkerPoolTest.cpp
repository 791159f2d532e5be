/*
 * Tests WorkerPool's cap on threads, Clear, destruction while a task is busy, and StartFirst
 * ordering. A Gate holds the pool's single worker on one task, so the tasks started after it stay
 * queued and their order or removal can be observed.
 */
#include "core/WorkerPool.h"
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Holds the tasks that wait on it until Open().
class Gate {
public:
    void Wait() { opened_.wait(); }
    void Open() { promise_.set_value(); }

private:
    std::promise<void> promise_;
    // This member is declared after promise_, so it is initialised from it; the shared future lets
    // several threads wait on one Open.
    std::shared_future<void> opened_ = promise_.get_future().share();
};

} // namespace

TEST(WorkerPool, RunsEveryTaskWithNoMoreThreadsThanItsCount) {
    WorkerPool pool(2);
    std::atomic<int> running{0}, mostAtOnce{0}, done{0};
    for (int i = 0; i < 40; ++i)
        pool.Start([&] {
            const int now = ++running;
            int seen = mostAtOnce;
            // A compare-exchange loop raises mostAtOnce to now; a failed exchange reloads seen,
            // and the loop stops once another task has recorded a value at least as high.
            while (now > seen && !mostAtOnce.compare_exchange_weak(seen, now)) {
            }
            // The sleep makes tasks overlap, so any run of more than two at once would show up in
            // mostAtOnce.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --running;
            ++done;
        });
    pool.WaitForDone();
    EXPECT_EQ(done, 40);
    // LE rather than EQ, because the pool may well run fewer tasks at once than its count.
    EXPECT_LE(mostAtOnce, 2);
    EXPECT_EQ(pool.ThreadCount(), 2);
}

TEST(WorkerPool, ClearDropsWhatHasNotStartedAndTheEndWaitsForWhatRuns) {
    Gate gate, second;
    std::promise<void> firstStarted, fifthStarted;
    std::thread opener;
    std::vector<int> ran;
    std::mutex ranMutex;
    auto record = [&](int task) {
        std::lock_guard lock(ranMutex);
        ran.push_back(task);
    };
    {
        WorkerPool pool(1);
        pool.Start([&] {
            firstStarted.set_value();
            gate.Wait();
            record(1);
        });
        pool.Start([&] { record(2); });
        // Waiting until task 1 has started means Clear finds only task 2 queued, so only 2 is
        // dropped while 1 still finishes.
        firstStarted.get_future().wait();
        pool.Clear();
        pool.Start([&] { record(3); });
        pool.Start([&] { record(4); });
        gate.Open();
        pool.WaitForDone();
        EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));

        // Destroyed with one task running and one queued: the running one
        // ends, the queued one never starts.
        pool.Start([&] {
            fifthStarted.set_value();
            second.Wait();
            record(5);
        });
        pool.Start([&] { record(6); });
        fifthStarted.get_future().wait();
        // The gate opens 20 ms later, from another thread, so the pool's destructor at the closing
        // brace is entered while task 5 is still blocked and must wait for it; task 6 must never
        // run.
        opener = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            second.Open();
        });
    }
    opener.join();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5}));
}

TEST(WorkerPool, AFirstTaskGoesBeforeEveryQueuedOne) {
    WorkerPool pool(1);
    Gate gate;
    std::vector<int> order; // written by the one thread only
    // This blocks the single thread, so every later task queues behind it.
    pool.Start([&] { gate.Wait(); });
    for (int i = 1; i <= 3; ++i)
        pool.Start([&order, i] { order.push_back(i); });
    pool.StartFirst([&order] { order.push_back(10); });
    pool.StartFirst([&order] { order.push_back(20); }); // the latest first
    gate.Open();
    pool.WaitForDone();
    // Each StartFirst goes ahead of everything already queued, including an earlier StartFirst,
    // which gives 20 then 10 then 1, 2, 3.
    EXPECT_EQ(order, (std::vector<int>{20, 10, 1, 2, 3}));
}
