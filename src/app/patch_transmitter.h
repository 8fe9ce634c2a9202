#pragma once
// The whole-patch transmit seen from the shell: something walks the algorithm's
// address map over the store and hands each message and progress step to the shell's
// sink. The program uses the model's walker; tests may put a smaller one in its place.

#include "model/parameter_store.h"
#include "model/transmit.h"

namespace kq7::app {

using PatchOutput = model::MessageSink;

class PatchTransmitter {
public:
    virtual ~PatchTransmitter() = default;
    virtual void transmit(int algorithmType, model::ParameterStore& store, PatchOutput& output) = 0;
};

// The model's transmit walker.
class ModelTransmitter final : public PatchTransmitter {
public:
    void transmit(int algorithmType, model::ParameterStore& store, PatchOutput& output) override {
        model::transmit(algorithmType, store, output);
    }
};

}  // namespace kq7::app
