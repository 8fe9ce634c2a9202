#pragma once
// The built-in stand-in for the unit ("KQ-7 Simulator"), listed last among the input and
// output ports. It accepts everything sent to it, checks each system-exclusive message
// (header F0 41 00 00 23 12, length, checksum, F7), keeps the unit's memory as
// address -> value, counts malformed messages and remembers the last bank select and
// program change. It sends nothing on its own; sendFromUnit() plays a message that a
// user makes the unit send (used by tests of reception).
//
// Thread-safe: the delivery thread writes, the UI thread and tests read.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "midi/midi_backend.h"
#include "protocol/message.h"

namespace kq7::midi {

inline constexpr const char* kSimulatorPortName = "KQ-7 Simulator";

class SimulatedUnit : public MidiBackend {
public:
    SimulatedUnit();
    ~SimulatedUnit() override;

    // What it has received.
    std::optional<std::int32_t> value(protocol::Address address) const;
    std::map<std::uint32_t, std::int32_t> memory() const;  // key: a1 << 16 | a2 << 8 | a3
    std::vector<Bytes> received() const;                    // every message, in order
    std::vector<Bytes> receivedFrom(std::size_t first) const;  // the messages from number `first` (0-based) on
    std::uint64_t receivedCount() const;
    std::uint64_t malformedCount() const;  // system-exclusive messages that failed the checks
    std::optional<std::uint8_t> lastBank() const;
    std::optional<std::uint8_t> lastProgram() const;
    // Forgets everything received (memory, counts, bank and program).
    void reset();
    // When off, only counts and memory are kept, not the message log (for long runs).
    void setKeepLog(bool keep);

    // Delivers `message` to the input port if it is open; returns false otherwise.
    bool sendFromUnit(std::span<const std::uint8_t> message);

    static std::uint32_t key(protocol::Address address);

    // MidiBackend
    QString apiName() const override;
    void refresh() override {}
    QStringList inputPorts() const override;
    QStringList outputPorts() const override;
    Opened<OutputConnection> openOutput(const QString& name) override;
    Opened<InputConnection> openInput(const QString& name, InputHandler handler) override;

private:
    friend class SimulatorOutput;
    friend class SimulatorInput;
    void receive(std::span<const std::uint8_t> message);

    mutable std::mutex mutex_;
    std::map<std::uint32_t, std::int32_t> memory_;
    std::vector<Bytes> log_;
    bool keepLog_ = true;
    std::uint64_t receivedCount_ = 0;
    std::uint64_t malformed_ = 0;
    std::optional<std::uint8_t> bank_, program_;

    std::mutex inputMutex_;
    InputHandler input_;  // set while the input port is open
    int inputOpen_ = 0;
};

}  // namespace kq7::midi
