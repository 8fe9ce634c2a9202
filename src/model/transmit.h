#pragma once
// Sending a whole patch: one walker goes through an algorithm's address map in order,
// evaluates each row's conditions on the raw values of the store, converts, builds the
// parameter-set message and hands its exact bytes to a sink, reporting the progress
// maximum and a step at each block end. The sink is the MIDI output in the editor, a
// file in kq7-tool and a vector in tests.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/address_map.h"
#include "model/parameter_store.h"

namespace kq7::model {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void send(std::span<const std::uint8_t> message) = 0;  // exactly 13 or 15 bytes
    // The walker hands each message over with the map row it comes from.
    virtual void sendRow(std::span<const std::uint8_t> message, const AddressRow& row) {
        (void)row;
        send(message);
    }
    virtual void setProgressMaximum(int maximum) { (void)maximum; }
    virtual void progressStep() {}
    // Sends that set their own step size (settings) and write lines into the log.
    virtual void setProgressStepSize(int size) { (void)size; }
    virtual void logLine(std::string_view line) { (void)line; }
};

// Keeps everything a transmit hands over.
class MessageRecorder final : public MessageSink {
public:
    void send(std::span<const std::uint8_t> message) override { messages.emplace_back(message.begin(), message.end()); }
    void setProgressMaximum(int maximum) override { progressMaximum = maximum; }
    void progressStep() override { ++progressSteps; }
    void setProgressStepSize(int size) override { progressStepSize = size; }
    void logLine(std::string_view line) override { log.emplace_back(line); }

    std::vector<std::vector<std::uint8_t>> messages;
    int progressMaximum = 0;
    int progressSteps = 0;
    int progressStepSize = 0;
    std::vector<std::string> log;
};

// Walks the address map of the algorithm over the store; nothing for a type outside 0..35.
// Rows that replace a value leave the replacement in the store (REVERB 1's delay type
// excepted, which is set back after its message).
void transmit(int algorithmType, ParameterStore& store, MessageSink& sink);
void transmitNumberUpDown(ParameterStore& store, MessageSink& sink);  // first address byte 08

// The algorithm-type message: 20 00 00, 4 nibbles, value = algorithmType.
std::vector<std::uint8_t> algorithmTypeMessage(int algorithmType);

// The progress maximum that a transmit of the algorithm ends with for this store
// (MULTI TAP DELAY raises it when its delay block is on); 0 outside 0..35.
int progressMaximum(int algorithmType, const ParameterStore& store);
int numberUpDownProgressMaximum();

// Rows of a map: messages (alternatives included) and progress steps (conditional ones included).
int messageRowCount(const AddressMap& map);
int progressStepRowCount(const AddressMap& map);

}  // namespace kq7::model
