#include "midi/output_bracket.h"

#include <algorithm>
#include <deque>
#include <optional>

#include <QEventLoop>

namespace kq7::midi {

using Clock = std::chrono::steady_clock;

OutputBracket::OutputBracket(std::unique_ptr<OutputConnection> connection, const std::atomic<int>& intervalMs,
                             std::chrono::milliseconds stallBound, Hooks hooks)
    : connection_(std::move(connection)), intervalMs_(intervalMs), stallBound_(stallBound), hooks_(std::move(hooks)) {
    thread_ = std::thread([this] { run(); });
}

OutputBracket::~OutputBracket() {
    {
        std::lock_guard lock(mutex_);
        abort_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    // Posted notices die with this object.
}

void OutputBracket::add(std::span<const std::uint8_t> message) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(nextId_++, Bytes(message.begin(), message.end()));
    }
    ++total_;
    wake_.notify_one();
}

void OutputBracket::close() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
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

    // Done notices for what the port has delivered since the last call.
    auto reportDelivered = [&] {
        for (const std::uint64_t n = connection_->deliveredCount(); reported < n && !handed.empty(); ++reported) {
            postDone(handed.front());
            handed.pop_front();
        }
    };
    // False when the port failed and the operation ends.
    auto flush = [&] {
        const MidiFailure f = connection_->flush(stallBound_);
        reportDelivered();
        if (!f) {
            // A flush that succeeds has delivered everything handed over.
            for (; !handed.empty(); ++reported, handed.pop_front()) postDone(handed.front());
            return true;
        }
        postFailure(f);
        return !f.portFailed;
    };

    for (;;) {
        Bytes message;
        {
            std::unique_lock lock(mutex_);
            // While messages are on their way, look at their delivery every few ms.
            const auto poll = handed.empty() ? std::chrono::milliseconds(500) : std::chrono::milliseconds(2);
            wake_.wait_for(lock, poll, [&] { return abort_ || closing_ || nextToSend < nextId_; });
            if (abort_) return;
            if (nextToSend == nextId_) {
                const bool closing = closing_;
                lock.unlock();
                if (closing) {  // and everything handed over
                    flush();
                    return postFinished();
                }
                reportDelivered();
                continue;
            }
            message = pending_.at(nextToSend);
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
        if (connection_->pacesSysEx()) {
            connection_->setSysExInterval(interval);
        } else if (sysex && interval.count() > 0) {
            if (!start) {
                start = Clock::now();
            } else {
                ++pacedCount;
                const auto due = std::max(*start + interval * static_cast<long>(pacedCount), *lastSysEx + interval);
                std::unique_lock lock(mutex_);
                while (!abort_ && Clock::now() < due) {
                    wake_.wait_until(lock, std::min(due, Clock::now() + std::chrono::milliseconds(2)));
                    lock.unlock();
                    reportDelivered();
                    lock.lock();
                }
                if (abort_) return;
            }
        }
        const MidiFailure f = connection_->send(message, stallBound_);
        if (f) {
            postFailure(f);
            if (f.portFailed) return postFinished();
            continue;
        }
        if (sysex) lastSysEx = Clock::now();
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
    }
    ++delivered_;
    if (hooks_.progress) hooks_.progress(delivered_, total_);
}

void OutputBracket::onFinished() {
    finished_ = true;
    if (waitLoop_) waitLoop_->quit();
}

}  // namespace kq7::midi
