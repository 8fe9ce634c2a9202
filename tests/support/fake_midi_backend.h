#pragma once
// The tests' one MIDI system of their own making: records what is sent (with the time of
// each hand-over) and lets a test inject input and make opens and sends fail. Like every
// backend, it opens only the ports it lists (kErrorPortGone for any other name).
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "midi/midi_backend.h"

namespace kq7::test {

using namespace kq7::midi;

struct FakeState {
    std::mutex mutex;
    std::vector<Bytes> sent;
    std::vector<std::chrono::steady_clock::time_point> sentAt;
    int flushes = 0;
    // Scripted behaviour.
    MidiFailure openFailure;                 // returned by every open when set
    std::map<std::size_t, MidiFailure> sendFailures;  // by 0-based send attempt
    bool confirmOnFlushOnly = false;         // deliveries confirmed only by flush (like JACK)
    std::chrono::milliseconds sendDelay{0};  // each send takes this long
    std::size_t attempts = 0;
    InputHandler input;                      // set while the input is open
};

class FakeOutput : public OutputConnection {
public:
    explicit FakeOutput(std::shared_ptr<FakeState> s) : s_(std::move(s)) {}
    std::size_t maxMessageBytes() const override { return 1024; }
    MidiFailure send(std::span<const std::uint8_t> m, std::chrono::milliseconds) override {
        if (s_->sendDelay.count() > 0) std::this_thread::sleep_for(s_->sendDelay);
        std::lock_guard lock(s_->mutex);
        const std::size_t attempt = s_->attempts++;
        if (auto it = s_->sendFailures.find(attempt); it != s_->sendFailures.end()) return it->second;
        s_->sent.emplace_back(m.begin(), m.end());
        s_->sentAt.push_back(std::chrono::steady_clock::now());
        ++handed_;
        if (!s_->confirmOnFlushOnly) confirmed_ = handed_;
        return {};
    }
    MidiFailure flush(std::chrono::milliseconds) override {
        std::lock_guard lock(s_->mutex);
        ++s_->flushes;
        confirmed_ = handed_;
        return {};
    }
    std::uint64_t deliveredCount() const override { return confirmed_; }

private:
    std::shared_ptr<FakeState> s_;
    std::uint64_t handed_ = 0, confirmed_ = 0;
};

class FakeInput : public InputConnection {
public:
    explicit FakeInput(std::shared_ptr<FakeState> s) : s_(std::move(s)) {}
    ~FakeInput() override {
        std::lock_guard lock(s_->mutex);
        s_->input = nullptr;
    }

private:
    std::shared_ptr<FakeState> s_;
};

class FakeBackend : public MidiBackend {
public:
    FakeBackend(std::shared_ptr<FakeState> state, QStringList inputs, QStringList outputs)
        : s_(std::move(state)), inputs_(std::move(inputs)), outputs_(std::move(outputs)) {}

    QString apiName() const override { return QStringLiteral("Fake"); }
    void refresh() override {}
    QStringList inputPorts() const override { return inputs_; }
    QStringList outputPorts() const override { return outputs_; }
    void setPorts(QStringList inputs, QStringList outputs) {
        inputs_ = std::move(inputs);
        outputs_ = std::move(outputs);
    }

    Opened<OutputConnection> openOutput(const QString& name) override {
        if (!outputs_.contains(name)) return {nullptr, portGoneFailure(name)};
        std::lock_guard lock(s_->mutex);
        if (s_->openFailure) return {nullptr, s_->openFailure};
        return {std::make_unique<FakeOutput>(s_), {}};
    }
    Opened<InputConnection> openInput(const QString& name, InputHandler handler) override {
        if (!inputs_.contains(name)) return {nullptr, portGoneFailure(name)};
        std::lock_guard lock(s_->mutex);
        if (s_->openFailure) return {nullptr, s_->openFailure};
        s_->input = std::move(handler);
        return {std::make_unique<FakeInput>(s_), {}};
    }

    // Plays a message arriving on the input port, as the port's own thread would.
    bool inject(std::span<const std::uint8_t> m) {
        std::lock_guard lock(s_->mutex);
        if (!s_->input) return false;
        s_->input(m);
        return true;
    }

private:
    std::shared_ptr<FakeState> s_;
    QStringList inputs_, outputs_;
};

}  // namespace kq7::test
