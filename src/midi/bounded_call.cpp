/*
 * Runs calls on one detached worker thread and waits for each for at most a bound. State is shared
 * by the worker and the owner, so it outlives a caller that gave up. The busy flag is set when a
 * call is queued and cleared once it returns, so at most one call is ever queued or running. A
 * per-call Done is also shared, so the worker can mark a call finished after its caller stopped
 * waiting.
 */
#include "midi/bounded_call.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace kq7::midi {

namespace {

struct Done {
    std::mutex mutex;
    std::condition_variable wake;
    bool finished = false;
};

}  // namespace

struct BoundedCaller::State {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<std::function<void()>, std::shared_ptr<Done>>> queue;
    bool busy = false;
    bool quit = false;

    static void work(std::shared_ptr<State> s) {
        for (;;) {
            std::pair<std::function<void()>, std::shared_ptr<Done>> job;
            {
                std::unique_lock lock(s->mutex);
                s->wake.wait(lock, [&] { return s->quit || !s->queue.empty(); });
                // The worker ends only once quit is set and the queue is empty, so a call queued
                // before destruction still runs.
                if (s->queue.empty()) return;
                job = std::move(s->queue.front());
                s->queue.pop_front();
            }
            job.first();
            {
                // Free for the next call before the caller hears that this one is done.
                std::lock_guard lock(s->mutex);
                s->busy = false;
            }
            std::lock_guard lock(job.second->mutex);
            job.second->finished = true;
            job.second->wake.notify_all();
        }
    }
};

BoundedCaller::BoundedCaller(std::chrono::milliseconds bound) : bound_(bound), state_(std::make_shared<State>()) {
    std::thread([s = state_] { State::work(s); }).detach();
}

BoundedCaller::~BoundedCaller() {
    {
        std::lock_guard lock(state_->mutex);
        state_->quit = true;
    }
    state_->wake.notify_all();
}

bool BoundedCaller::run(std::function<void()> call, bool* queued, std::chrono::milliseconds wait) {
    auto done = std::make_shared<Done>();
    if (queued) *queued = false;
    {
        std::lock_guard lock(state_->mutex);
        // A refused call leaves `queued` false and is never run.
        if (state_->busy) return false;
        if (queued) *queued = true;
        state_->busy = true;
        state_->queue.push_back({std::move(call), done});
    }
    state_->wake.notify_all();
    std::unique_lock lock(done->mutex);
    // The predicate makes the result the finished flag itself; with a bound of 500 ms and a wait
    // of 100 ms, it waits 100 ms.
    return done->wake.wait_for(lock, std::min(wait, bound_), [&] { return done->finished; });
}

bool BoundedCaller::stuck() const {
    std::lock_guard lock(state_->mutex);
    return state_->busy;
}

}  // namespace kq7::midi
