#pragma once
// The backend over RtMidi for the ALSA sequencer. A machine without it simply lists no
// ALSA ports; nothing is thrown and nothing is printed.
//
// How it meets RtMidi's habits:
// - One RtMidiOut and one RtMidiIn for the whole run, created inside try/catch and only
//   after a quiet check that the sequencer is there, with an error callback set at once,
//   so RtMidi neither throws nor prints. Opening and closing a port connects and
//   disconnects the run's own port; no client is made or removed per transfer.
// - Ports are opened by the name they were listed with; the index is looked up again at
//   the open and confirmed after it, so a changed list never opens another port.
// - Input: the callback is set once, before any port opens, and nothing is filtered; the
//   service joins what arrives into messages.

#include <memory>
#include <vector>

#include "midi/midi_backend.h"

namespace kq7::midi {

std::vector<std::unique_ptr<MidiBackend>> makeRtMidiBackends();

}  // namespace kq7::midi
