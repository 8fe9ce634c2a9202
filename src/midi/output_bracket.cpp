#include "midi/output_bracket.h"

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
    std::optional<Clock::time_point> lastSysEx;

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
            if (!abort_ && !closing_ && nextToSend == nextId_ && !handed.empty()) {
                // Nothing to send now: settle what is on its way first.
                lock.unlock();
                if (!flush()) return postFinished();
                continue;
            }
            wake_.wait(lock, [&] { return abort_ || closing_ || nextToSend < nextId_; });
            if (abort_) return;
            if (nextToSend == nextId_) {  // closing and everything handed over
                lock.unlock();
                flush();
                return postFinished();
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
        const int interval = intervalMs_.load();
        if (sysex && interval > 0 && lastSysEx) {
            std::unique_lock lock(mutex_);
            if (wake_.wait_until(lock, *lastSysEx + std::chrono::milliseconds(interval), [&] { return abort_; }))
                return;
        }
        const MidiFailure f = connection_->send(message, stallBound_);
        if (f) {
            postFailure(f);
            if (f.portFailed) return postFinished();
            continue;
        }
        handed.push_back(id);
        if (sysex && interval > 0) {
            // The gap runs from the delivery of one message to the hand-over of the next.
            if (!flush()) return postFinished();
            lastSysEx = Clock::now();
        } else {
            if (sysex) lastSysEx = Clock::now();
            reportDelivered();
        }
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
