#pragma once
// The whole-patch transmit of the model, seen from the shell: the model walks the
// algorithm's address map over the store and hands each message and progress step to
// a PatchOutput that the shell provides.

#include <cstdint>
#include <span>

#include "model/parameter_store.h"

namespace kq7::app {

class PatchOutput {
public:
    virtual ~PatchOutput() = default;
    virtual void send(std::span<const std::uint8_t> message) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void progressStep() = 0;
};

class PatchTransmitter {
public:
    virtual ~PatchTransmitter() = default;
    virtual void transmit(int algorithmType, model::ParameterStore& store, PatchOutput& output) = 0;
};

}  // namespace kq7::app
