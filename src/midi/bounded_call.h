#pragma once
// Runs calls on a thread of its own and waits for each at most a bound, so that a call
// into a program that stopped answering (a frozen JACK server) leaves its caller with a
// failure after that bound, never blocked.
//
// A call that overruns keeps the thread; until it returns, further calls are refused at
// once (stuck()). What a call touches must therefore be owned by the call (shared_ptr
// captures), since the caller may have gone on before it ends.

#include <chrono>
#include <functional>
#include <memory>

namespace kq7::midi {

class BoundedCaller {
public:
    explicit BoundedCaller(std::chrono::milliseconds bound);
    // Does not wait for a call still running; its thread ends once the call returns.
    ~BoundedCaller();
    BoundedCaller(const BoundedCaller&) = delete;
    BoundedCaller& operator=(const BoundedCaller&) = delete;

    std::chrono::milliseconds bound() const { return bound_; }

    // True when `call` ran to its end within the bound (or `wait`, when shorter). `queued`
    // tells whether it was taken at all (false: an earlier call is still stuck).
    bool run(std::function<void()> call, bool* queued = nullptr,
             std::chrono::milliseconds wait = std::chrono::milliseconds::max());

    // Whether an earlier call is still running.
    bool stuck() const;

private:
    struct State;

    std::chrono::milliseconds bound_;
    std::shared_ptr<State> state_;
};

}  // namespace kq7::midi
