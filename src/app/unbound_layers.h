#pragma once
// Stand-ins used by kq7-editor until the MIDI service and the editor windows are bound
// to the shell: no editor windows, and one output and one input port that take every
// message and write it to standard error as hexadecimal.

#include "app/editor_host.h"
#include "app/midi_transport.h"

namespace kq7::app {

class UnboundTransport : public MidiTransport {
public:
    QStringList inputPortNames() const override;
    QStringList outputPortNames() const override;
    bool openOutput(int outputIndex) override;
    void sendParameterMessage(std::span<const std::uint8_t> message) override;
    void closeOutput() override;
    bool sendPatchChange(int outputIndex, int bank, int program) override;

private:
    bool open_ = false;
};

class UnboundEditors : public EditorHost {
public:
    void createWindows(QWidget*) override {}
    bool hasEditorWindow(int) const override { return false; }
    void capture(int, model::ParameterStore&) const override {}
    void restore(int, model::ParameterStore&) override {}
    bool runEditor(int) override { return false; }
};


}  // namespace kq7::app
