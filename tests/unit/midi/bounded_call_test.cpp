// The bounded caller: a call that does not come back in time leaves the caller with
// "no", refuses later calls while it hangs, and frees the caller once it returns.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "midi/bounded_call.h"

namespace kq7::midi {
namespace {

using namespace std::chrono_literals;

// Polls `condition` for at most two seconds.
template <class Condition>
bool eventually(Condition condition) {
    // Checks every millisecond until two seconds have passed, then checks once more, so a
    // condition that comes true at the deadline still counts.
    for (auto until = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(1ms))
        if (condition()) return true;
    return condition();
}

// The sequence runs in order. A quick call returns true. A hanging call returns false after the 50
// ms bound while still counted as queued, and leaves the caller stuck. While the caller is stuck,
// new calls are refused without being queued.
TEST(BoundedCaller, ACallThatHangsIsGivenUpOnAndRefusesOthersUntilItReturns) {
    BoundedCaller caller(50ms);
    int ran = 0;
    bool queued = false;
    EXPECT_TRUE(caller.run([&] { ++ran; }, &queued));
    EXPECT_TRUE(queued);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(caller.stuck());

    // The promise and flags are held by shared pointers, so lambdas that may outlive this scope on
    // another thread still refer to live objects.
    auto release = std::make_shared<std::promise<void>>();
    auto hang = release->get_future().share();
    EXPECT_FALSE(caller.run([hang] { hang.wait(); }, &queued)) << "given up on after the bound";
    EXPECT_TRUE(queued);
    EXPECT_TRUE(caller.stuck());

    auto refusedRan = std::make_shared<std::atomic<bool>>(false);
    EXPECT_FALSE(caller.run([refusedRan] { *refusedRan = true; }, &queued));
    EXPECT_FALSE(queued) << "refused at once while the earlier call hangs";

    release->set_value();
    EXPECT_TRUE(eventually([&] { return !caller.stuck(); }));
    // The queued out-parameter may be omitted.
    EXPECT_TRUE(caller.run([&] { ++ran; }));
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(*refusedRan) << "a refused call never runs";
}

// A per-call wait of 0 ms overrides the 2000 ms bound for that call only; giving up does not
// cancel the call, which completes once released.
TEST(BoundedCaller, AShorterWaitGivesUpSoonerButTheCallStillRuns) {
    BoundedCaller caller(2000ms);
    auto release = std::make_shared<std::promise<void>>();
    auto go = release->get_future().share();
    auto done = std::make_shared<std::atomic<bool>>(false);
    bool queued = false;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(caller.run(
        [go, done] {
            go.wait();
            *done = true;
        },
        &queued, 0ms));
    // Finishing well under the 2000 ms bound shows that the per-call wait governed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms) << "the wait, not the bound";
    EXPECT_TRUE(queued);
    release->set_value();
    EXPECT_TRUE(eventually([&] { return done->load(); }));
}

// Destroying the caller does not cancel a hanging call; the call still runs to completion after
// release.
TEST(BoundedCaller, DestroyedWhileACallHangsItLetsThatCallFinish) {
    auto release = std::make_shared<std::promise<void>>();
    auto go = release->get_future().share();
    auto done = std::make_shared<std::atomic<bool>>(false);
    {
        BoundedCaller caller(20ms);
        EXPECT_FALSE(caller.run([go, done] {
            go.wait();
            *done = true;
        }));
    }
    release->set_value();
    EXPECT_TRUE(eventually([&] { return done->load(); }));
}

}  // namespace
}  // namespace kq7::midi
