#include "midi/output_bracket.h"

#include <algorithm>
#include <deque>
#include <optional>

#include <QEventLoop>

namespace kq7::midi {

using Clock = std::chrono::steady_clock;

OutputBracket::OutputBracket(std::unique_ptr<OutputConnection> connection, const std::atomic<int>& intervalMs,
                             std::chrono::milliseconds stallBound, Hooks hooks)
    : connection_(std::move(connection)),
      intervalMs_(intervalMs),
      stallBound_(stallBound),
      hooks_(std::move(hooks)),
      counting_(hooks_.counted) {
    thread_ = std::thread([this] { run(); });
}

OutputBracket::~OutputBracket() {
    {
        std::lock_guard lock(mutex_);
        abort_ = true;
    }
    wakeThread();
    if (thread_.joinable()) thread_.join();
    // Posted notices die with this object.
}

void OutputBracket::add(std::span<const std::uint8_t> message) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(nextId_++, Bytes(message.begin(), message.end()));
        // A live message waiting before this one keeps its value: a newer live value goes
        // after this message, not before it.
        waiting_.clear();
    }
    ++total_;
    wakeThread();
}

bool OutputBracket::addKeyed(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    {
        std::lock_guard lock(mutex_);
        Bytes k(key.begin(), key.end());
        if (const auto w = waiting_.find(k); w != waiting_.end()) {
            pending_.at(w->second).assign(message.begin(), message.end());
            return false;
        }
        const std::uint64_t id = nextId_++;
        pending_.emplace(id, Bytes(message.begin(), message.end()));
        keyOf_.emplace(id, k);
        waiting_.emplace(std::move(k), id);
    }
    ++total_;
    wakeThread();
    return true;
}

void OutputBracket::countFromHere() {
    std::lock_guard lock(mutex_);
    countBase_ = nextId_;
    total_ = 0;
    delivered_ = 0;
    counting_ = true;
}

Bytes OutputBracket::take(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (const auto k = keyOf_.find(id); k != keyOf_.end()) {
        if (const auto w = waiting_.find(k->second); w != waiting_.end() && w->second == id) waiting_.erase(w);
        keyOf_.erase(k);
    }
    return pending_.at(id);
}

void OutputBracket::pauseBeforeNext(std::chrono::milliseconds pause) {
    std::lock_guard lock(mutex_);
    auto& p = pauses_[nextId_];
    p = std::max(p, pause);
}

void OutputBracket::wakeThread() {
    wake_.notify_all();
    // The thread may be waiting on the port instead.
    if (connection_) connection_->wake();
}

void OutputBracket::close() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wakeThread();
    if (!finished_) {
        QEventLoop loop;
        waitLoop_ = &loop;
        loop.exec();
        waitLoop_ = nullptr;
    }
    if (thread_.joinable()) thread_.join();
    connection_.reset();
    std::lock_guard lock(mutex_);
    pending_.clear();
}

int OutputBracket::pendingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(pending_.size());
}

void OutputBracket::run() {
    std::uint64_t nextToSend = 0;
    std::deque<std::uint64_t> handed;  // ids handed to the port, not yet reported delivered
    std::uint64_t reported = 0;        // how many of the handed messages were reported
    // Clock pacing for ports that do not pace themselves: system-exclusive message k goes
    // at start + k * interval, and never closer than the interval to the one before.
    std::optional<Clock::time_point> start, lastSysEx;
    std::uint64_t pacedCount = 0;
    bool checkLive = false;  // a live message was handed over since the port's last check

    // Done notices for what the port has delivered since the last call.
    auto reportDelivered = [&] {
        for (const std::uint64_t n = connection_->deliveredCount(); reported < n && !handed.empty(); ++reported) {
            postDone(handed.front());
            handed.pop_front();
        }
    };
    // Waits for the messages on their way, one notice per message as it leaves: a port
    // that places messages itself (JACK) reports each as its frame passes, not all at the
    // end. False when the port failed and the operation ends.
    auto awaitDelivery = [&](bool all) {
        while (!handed.empty()) {
            const MidiFailure f = connection_->waitForDelivery(reported + 1, stallBound_);
            reportDelivered();
            if (f) {
                postFailure(f);
                return !f.portFailed;
            }
            if (!all) return true;
            std::lock_guard lock(mutex_);
            if (abort_) return false;
        }
        return true;
    };
    // The end of the operation: everything handed over delivered, then the port's own checks.
    auto finish = [&] {
        if (awaitDelivery(true)) {
            const MidiFailure f = connection_->flush(stallBound_);
            reportDelivered();
            if (!f) {
                // A flush that succeeds has delivered everything handed over.
                for (; !handed.empty(); ++reported, handed.pop_front()) postDone(handed.front());
            } else {
                postFailure(f);
            }
        }
        postFinished();
    };

    for (;;) {
        Bytes message;
        std::chrono::milliseconds pause{0};
        bool keyed = false;
        {
            std::unique_lock lock(mutex_);
            if (handed.empty() || closing_)
                wake_.wait(lock, [&] { return abort_ || closing_ || nextToSend < nextId_; });
            if (abort_) return;
            if (nextToSend == nextId_) {
                const bool closing = closing_;
                lock.unlock();
                if (closing) return finish();  // everything is handed over
                // Messages on their way and nothing new: sleep until one is delivered or
                // a message is added.
                if (!awaitDelivery(false)) return postFinished();
                // Live messages delivered and nothing after them: the port's own checks now,
                // so that a port that went away is told while the window is still open.
                if (checkLive && handed.empty()) {
                    checkLive = false;
                    if (const MidiFailure f = connection_->flush(stallBound_)) {
                        postFailure(f);
                        if (f.portFailed) return postFinished();
                    }
                }
                continue;
            }
            message = pending_.at(nextToSend);
            keyed = keyOf_.contains(nextToSend);
            if (const auto p = pauses_.find(nextToSend); p != pauses_.end()) {
                pause = p->second;
                pauses_.erase(p);
            }
        }
        const std::uint64_t id = nextToSend++;

        if (!isCompleteMessage(message)) {
            postFailure(failure(kErrorRefused,
                                QStringLiteral("A message of %1 bytes is not one complete MIDI message; it was "
                                               "not sent.")
                                    .arg(message.size())));
            continue;
        }
        const bool sysex = isSysEx(message);
        const std::chrono::milliseconds interval(intervalMs_.load());
        // A live message stays replaceable until the port can take it: a port that places
        // messages itself first delivers what it holds.
        if (keyed && connection_->pacesSysEx() && !awaitDelivery(true)) return postFinished();
        if (connection_->pacesSysEx()) {
            connection_->setSysExInterval(interval);
            if (sysex && pause.count() > 0) connection_->pauseBeforeNextSysEx(pause);
        } else if (sysex && (interval.count() > 0 || pause.count() > 0)) {
            if (!start || pause.count() > 0) {
                // A pause starts the count again from the message after it.
                const auto due = lastSysEx ? *lastSysEx + std::max(interval, pause) : Clock::now();
                start = std::max(due, Clock::now());
                pacedCount = 0;
            } else {
                ++pacedCount;
            }
            const auto due = std::max(*start + interval * static_cast<long>(pacedCount),
                                      lastSysEx ? *lastSysEx + interval : *start);
            std::unique_lock lock(mutex_);
            wake_.wait_until(lock, due, [&] { return abort_; });
            if (abort_) return;
        }
        if (keyed) message = take(id);
        const MidiFailure f = connection_->send(message, stallBound_);
        if (f) {
            postFailure(f);
            if (f.portFailed) return postFinished();
            continue;
        }
        if (sysex) lastSysEx = Clock::now();
        if (keyed) checkLive = true;
        handed.push_back(id);
        reportDelivered();
    }
}

void OutputBracket::postDone(std::uint64_t id) {
    QMetaObject::invokeMethod(this, [this, id] { onDone(id); }, Qt::QueuedConnection);
}

void OutputBracket::postFailure(const MidiFailure& f) {
    QMetaObject::invokeMethod(
        this,
        [this, f] {
            if (f.portFailed && !portFailure_) portFailure_ = f;
            if (hooks_.failed) hooks_.failed(f);
        },
        Qt::QueuedConnection);
}

void OutputBracket::postFinished() {
    QMetaObject::invokeMethod(this, [this] { onFinished(); }, Qt::QueuedConnection);
}

void OutputBracket::onDone(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        if (pending_.erase(id) == 0) return;  // already released
        if (id < countBase_) return;
    }
    ++delivered_;
    if (counting_ && hooks_.progress) hooks_.progress(delivered_, total_);
}

void OutputBracket::onFinished() {
    finished_ = true;
    if (waitLoop_) waitLoop_->quit();
}

}  // namespace kq7::midi
