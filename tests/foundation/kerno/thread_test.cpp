/*
 * Checks that a thread refuses a second start while running, can run again after a join, and
 * begins each run with no stop request.
 */
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kerno/synchronization.h"
#include "foundation/kerno/thread.h"

namespace kerno {
namespace {

struct Worker : Thread {
    void run() override {
        wake.wait();
        // Without this the second run would not wait for its own wake.
        wake.reset();
        stop_requests.push_back(stop_requested());
    }

    Event wake;
    std::vector<bool> stop_requests;
};

TEST(Thread, RunsOnceAtATimeAndStartsWithoutAStopRequest) {
    Worker worker;
    worker.join();

    ASSERT_TRUE(worker.start());
    // The worker is still waiting for its wake, so it is certain to be running here.
    EXPECT_FALSE(worker.start());
    worker.request_stop();
    worker.wake.set();
    worker.join();

    ASSERT_TRUE(worker.start());
    worker.wake.set();
    worker.join();

    EXPECT_EQ(worker.stop_requests, (std::vector{true, false}));
}

}  // namespace
}  // namespace kerno
