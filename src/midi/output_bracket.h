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
#include "protocol/message.h"

class QEventLoop;

namespace kq7::midi {

class OutputBracket : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(int delivered, int total)> progress;
        std::function<void(const MidiFailure&)> failed;  // one call per failure
        // Whether progress is told from the start; a bracket of live messages tells none
        // until countFromHere().
        bool counted = true;
    };

    // `intervalMs`: the least gap between consecutive system-exclusive messages, read
    // before each one. `stallBound`: how long a port may take no data before it fails.
    OutputBracket(std::unique_ptr<OutputConnection> connection, const std::atomic<int>& intervalMs,
                  std::chrono::milliseconds stallBound, Hooks hooks);
    // Abandons what is not yet delivered (the program is ending) and stops the thread.
    ~OutputBracket() override;

    // Copies the message into the pending list.
    void add(std::span<const std::uint8_t> message);
    // A live message: while one with the same key waits (not yet handed to the port), this
    // one takes its place and keeps its turn; otherwise it is added like any other. A port
    // that places messages itself gets it only once what went before is delivered, so that
    // it waits here, replaceable, for its turn. Never replaces across a message added
    // with add(). True when it was added, false when it replaced one.
    bool addKeyed(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);
    // Progress from here on: total and delivered count the messages added after this call,
    // and the progress hook is called for them.
    void countFromHere();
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
    // The delivery thread has ended (closed, or the port failed).
    bool finished() const { return finished_; }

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
    // Delivery thread: the message to hand over now; a live one can no longer be replaced.
    Bytes take(std::uint64_t id);

    std::unique_ptr<OutputConnection> connection_;
    const std::atomic<int>& intervalMs_;
    const std::chrono::milliseconds stallBound_;
    Hooks hooks_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::uint64_t, Bytes> pending_;  // id -> copy, released by its done notice
    std::map<std::uint64_t, std::chrono::milliseconds> pauses_;  // id -> pause before it
    std::uint64_t nextId_ = 0;                // id of the next message added
    // key -> id of the live message that may be replaced
    std::map<Bytes, std::uint64_t, protocol::BytesLess> waiting_;
    std::map<std::uint64_t, Bytes> keyOf_;    // id -> key of every live message not yet taken
    bool closing_ = false;
    bool abort_ = false;

    // UI thread only.
    bool counting_ = true;
    std::uint64_t countBase_ = 0;  // messages below this id are not counted
    int total_ = 0;
    int delivered_ = 0;
    MidiFailure portFailure_;
    bool finished_ = false;
    QEventLoop* waitLoop_ = nullptr;

    std::thread thread_;
};

}  // namespace kq7::midi
