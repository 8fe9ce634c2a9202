#pragma once
// The JACK backend, on libjack itself.
//
// One JACK client for the program's run, with one MIDI output port and one MIDI input
// port. Opening an output connects our output port to the chosen destination (and only
// to it); opening an input connects the chosen source to our input port. No client is
// made or destroyed per operation.
//
// Output: messages go through a lock-free ring to the process callback, which writes each
// one at its own frame: system-exclusive message k of an operation at the frame where
// start + k × interval falls, never closer than the interval to the one before. A message
// counts as delivered when the cycle that carried it has ended.
//
// Input: the process callback copies each event into a ring; a thread of ours hands the
// bytes on in arrival order (MidiService joins them into messages).
//
// Every call into the server (open, port lists, connections, close) runs on a thread of
// ours and is waited for at most a bound: a frozen server leaves the caller with a failure
// after that bound, never blocked. While such a call is still stuck, later calls fail at
// once; when the server answers again, the backend recovers.

#include <chrono>
#include <memory>

#include "midi/midi_backend.h"

namespace kq7::midi {

// How long any call into the JACK server may take.
inline constexpr std::chrono::milliseconds kJackCallBound{2000};

std::unique_ptr<MidiBackend> makeJackBackend(std::chrono::milliseconds callBound = kJackCallBound);

}  // namespace kq7::midi
