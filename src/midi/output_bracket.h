#pragma once
// One output operation: the pending list of copied messages and the thread that delivers
// them, in order and paced, to one open port.
//
// The UI thread adds messages (add) and ends the operation (close); the delivery thread
// hands each message to the port and posts a done notice per delivered message back to
// the UI thread, which releases its entry. close() processes events until every message
// is delivered or the port failed; the entries still pending then are released.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <QObject>

#include "midi/midi_backend.h"

class QEventLoop;

namespace kq7::midi {

class OutputBracket : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(int delivered, int total)> progress;
        std::function<void(const MidiFailure&)> failed;  // one call per failure
    };

    // `intervalMs`: the least gap between consecutive system-exclusive messages, read
    // before each one. `stallBound`: how long a port may take no data before it fails.
    OutputBracket(std::unique_ptr<OutputConnection> connection, const std::atomic<int>& intervalMs,
                  std::chrono::milliseconds stallBound, Hooks hooks);
    // Abandons what is not yet delivered (the program is ending) and stops the thread.
    ~OutputBracket() override;

    // Copies the message into the pending list.
    void add(std::span<const std::uint8_t> message);
    // The next system-exclusive message added goes at least `pause` after the one before it
    // (the unit settles); the caller does not wait.
    void pauseBeforeNext(std::chrono::milliseconds pause);
    // Waits, processing events, until every message is delivered or the port failed;
    // then releases every entry still pending and closes the port.
    void close();

    int pendingCount() const;
    int total() const { return total_; }
    int delivered() const { return delivered_; }
    // The failure that ended delivery early, if any.
    const MidiFailure& portFailure() const { return portFailure_; }

private:
    void run();
    // Delivery thread -> UI thread.
    void postDone(std::uint64_t id);
    void postFailure(const MidiFailure& f);
    void postFinished();
    // Any thread: the delivery thread looks at the pending list again.
    void wakeThread();
    // UI thread.
    void onDone(std::uint64_t id);
    void onFinished();

    std::unique_ptr<OutputConnection> connection_;
    const std::atomic<int>& intervalMs_;
    const std::chrono::milliseconds stallBound_;
    Hooks hooks_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::uint64_t, Bytes> pending_;  // id -> copy, released by its done notice
    std::map<std::uint64_t, std::chrono::milliseconds> pauses_;  // id -> pause before it
    std::uint64_t nextId_ = 0;                // id of the next message added
    bool closing_ = false;
    bool abort_ = false;

    // UI thread only.
    int total_ = 0;
    int delivered_ = 0;
    MidiFailure portFailure_;
    bool finished_ = false;
    QEventLoop* waitLoop_ = nullptr;

    std::thread thread_;
};

}  // namespace kq7::midi
