/*
 * Acts as a MIDI backend with a single port name used for both directions, keeping in memory what
 * it receives and passing messages back through whichever input is open. The output connection
 * calls receive() directly on each send. receive() counts and optionally logs each message under
 * `mutex_`, decodes valid parameter messages into a value per address, and remembers the last bank
 * select and program change. sendFromUnit() goes to the input handler under the separate
 * `inputMutex_`, so the two directions never share a lock.
 */
#include "midi/simulated_unit.h"

namespace kq7::midi {

// Delivery is synchronous: send() has already handed the message to the unit when it returns, so
// deliveredCount() always equals the number of sends and flush() has nothing to wait for.
class SimulatorOutput : public OutputConnection {
public:
    explicit SimulatorOutput(SimulatedUnit& unit) : unit_(unit) {}
    std::size_t maxMessageBytes() const override { return SIZE_MAX; }
    MidiFailure send(std::span<const std::uint8_t> message, std::chrono::milliseconds) override {
        unit_.receive(message);
        ++delivered_;
        return {};
    }
    MidiFailure flush(std::chrono::milliseconds) override { return {}; }
    std::uint64_t deliveredCount() const override { return delivered_; }

private:
    SimulatedUnit& unit_;
    std::uint64_t delivered_ = 0;
};

class SimulatorInput : public InputConnection {
public:
    // Several inputs may be open at once. The newest handler replaces the older one, and the
    // handler is cleared only when the count drops back to zero.
    SimulatorInput(SimulatedUnit& unit, InputHandler handler) : unit_(unit) {
        std::lock_guard lock(unit_.inputMutex_);
        unit_.input_ = std::move(handler);
        ++unit_.inputOpen_;
    }
    ~SimulatorInput() override {
        std::lock_guard lock(unit_.inputMutex_);
        if (--unit_.inputOpen_ == 0) unit_.input_ = nullptr;
    }

private:
    SimulatedUnit& unit_;
};

SimulatedUnit::SimulatedUnit() = default;
SimulatedUnit::~SimulatedUnit() = default;

std::uint32_t SimulatedUnit::key(protocol::Address a) {
    // Packs the three address bytes into 24 bits; for example, 0x01, 0x02, 0x03 gives 0x010203.
    return static_cast<std::uint32_t>(a.a1) << 16 | static_cast<std::uint32_t>(a.a2) << 8 | a.a3;
}

void SimulatedUnit::receive(std::span<const std::uint8_t> m) {
    std::lock_guard lock(mutex_);
    ++receivedCount_;
    if (keepLog_) log_.emplace_back(m.begin(), m.end());
    if (isSysEx(m)) {
        if (!protocol::isValidParameterMessage(m)) {
            ++malformed_;
            return;
        }
        // Data nibbles sit between the address (bytes 6..8) and the checksum.
        std::int32_t value = 0;
        // Reading stops before the last two bytes. In a 13-byte message only bytes 9 and 10 are
        // read, and nibbles 0x1 and 0x2 give 0x12 (18).
        for (std::size_t i = 9; i < m.size() - 2; ++i) value = value << 4 | m[i];
        memory_[key({m[6], m[7], m[8]})] = value;
    } else if (m.size() == 3 && m[0] == 0xB0 && m[1] == 0x00) {
        bank_ = m[2];
    } else if (m.size() == 2 && m[0] == 0xC0) {
        program_ = m[1];
    }
}

std::optional<std::int32_t> SimulatedUnit::value(protocol::Address address) const {
    std::lock_guard lock(mutex_);
    const auto it = memory_.find(key(address));
    if (it == memory_.end()) return std::nullopt;
    return it->second;
}

std::map<std::uint32_t, std::int32_t> SimulatedUnit::memory() const {
    std::lock_guard lock(mutex_);
    return memory_;
}

std::vector<Bytes> SimulatedUnit::received() const {
    std::lock_guard lock(mutex_);
    return log_;
}

std::vector<Bytes> SimulatedUnit::receivedFrom(std::size_t first) const {
    std::lock_guard lock(mutex_);
    // A start index at or past the end gives an empty list rather than an error.
    if (first >= log_.size()) return {};
    return {log_.begin() + static_cast<std::ptrdiff_t>(first), log_.end()};
}

std::uint64_t SimulatedUnit::receivedCount() const {
    std::lock_guard lock(mutex_);
    return receivedCount_;
}

std::uint64_t SimulatedUnit::malformedCount() const {
    std::lock_guard lock(mutex_);
    return malformed_;
}

std::optional<std::uint8_t> SimulatedUnit::lastBank() const {
    std::lock_guard lock(mutex_);
    return bank_;
}

std::optional<std::uint8_t> SimulatedUnit::lastProgram() const {
    std::lock_guard lock(mutex_);
    return program_;
}

void SimulatedUnit::reset() {
    std::lock_guard lock(mutex_);
    memory_.clear();
    log_.clear();
    receivedCount_ = 0;
    malformed_ = 0;
    bank_.reset();
    program_.reset();
}

void SimulatedUnit::setKeepLog(bool keep) {
    std::lock_guard lock(mutex_);
    keepLog_ = keep;
    // Turning logging off also drops the log kept so far, while receivedCount_ keeps counting.
    if (!keep) log_.clear();
}

bool SimulatedUnit::sendFromUnit(std::span<const std::uint8_t> message) {
    // The handler is called with `inputMutex_` held, so closing an input waits until the call
    // returns. The result is false when no input is open.
    std::lock_guard lock(inputMutex_);
    if (!input_) return false;
    input_(message);
    return true;
}

QString SimulatedUnit::apiName() const { return QStringLiteral("Simulator"); }

QStringList SimulatedUnit::inputPorts() const { return {QString::fromLatin1(kSimulatorPortName)}; }

QStringList SimulatedUnit::outputPorts() const { return {QString::fromLatin1(kSimulatorPortName)}; }

Opened<OutputConnection> SimulatedUnit::openOutput(const QString& name) {
    // Only the simulator's own name opens; any other name is reported as a port that has gone.
    if (name != QLatin1String(kSimulatorPortName))
        return {nullptr, portGoneFailure(name)};
    return {std::make_unique<SimulatorOutput>(*this), {}};
}

Opened<InputConnection> SimulatedUnit::openInput(const QString& name, InputHandler handler) {
    if (name != QLatin1String(kSimulatorPortName))
        return {nullptr, portGoneFailure(name)};
    return {std::make_unique<SimulatorInput>(*this, std::move(handler)), {}};
}

}  // namespace kq7::midi
