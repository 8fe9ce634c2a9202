#pragma once
// The backends over RtMidi: one per MIDI system RtMidi was built with, the ALSA
// sequencer first, then JACK. A system that is not running (no /dev/snd, no JACK server)
// simply lists no ports; nothing is thrown and nothing is printed.
//
// How they meet RtMidi's habits:
// - Each system gets its own RtMidiIn/RtMidiOut, created inside try/catch and only after a
//   quiet check that the system is there, with an error callback set at once, so RtMidi
//   neither throws nor prints.
// - Ports are opened by the name they were listed with; the index is looked up again at
//   the open and confirmed after it, so a changed list never opens another port.
// - Input: the callback is set before the port opens, system-exclusive is not ignored.
// - JACK output: RtMidi's ring holds 16 KB, a JACK period carries about 32 KB of MIDI,
//   overflow is dropped silently and a full ring makes sendMessage spin. So a JACK output
//   port is paired with our own input port connected to it, which sees each message in the
//   cycle that carries it to the destination: these echoes are the delivery notices, at
//   most 4 KB are handed over ahead of them, and a port whose echoes stop is reported as
//   stalled instead of hanging.

#include <memory>
#include <vector>

#include "midi/midi_backend.h"

namespace kq7::midi {

std::vector<std::unique_ptr<MidiBackend>> makeRtMidiBackends();

}  // namespace kq7::midi
