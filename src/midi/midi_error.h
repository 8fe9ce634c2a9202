#pragma once
// Failures of the MIDI transport and their numbers. The number is what the log line
// "MIDI ERROR No.n" shows, so a user can quote it; the numbers never change meaning.
//
//   n  meaning                                          raised for
//   1  the MIDI system reported an error                RtMidi DRIVER_ERROR, SYSTEM_ERROR,
//                                                       THREAD_ERROR, MEMORY_ERROR, UNSPECIFIED
//   2  no port has this index                           an index outside the port list;
//                                                       RtMidi INVALID_DEVICE, INVALID_PARAMETER
//   3  the listed port is no longer present            the port vanished after the list was made
//                                                       (also while a bracket was delivering)
//   4  the port's MIDI system is not running            no ALSA sequencer, no JACK server;
//                                                       RtMidi NO_DEVICES_FOUND
//   5  the message is too long for the port             more than the port carries in one piece
//   6  the port refused the message                     an incomplete message; RtMidi WARNING
//                                                       raised while sending; RtMidi INVALID_USE
//   7  delivery stalled                                 nothing drained within the bound (for
//                                                       instance the JACK server stopped)
//   8  an output operation is already running           a second openOutput before closeOutput
//   9  a value outside its range                        bank or program outside 0..127
//  10  a received message was discarded                 no F7 before the next status byte, or
//                                                       longer than the input bound

#include <QString>

namespace kq7::midi {

enum MidiErrorNumber : int {
    kErrorMidiSystem = 1,
    kErrorNoSuchPort = 2,
    kErrorPortGone = 3,
    kErrorNotRunning = 4,
    kErrorTooLong = 5,
    kErrorRefused = 6,
    kErrorStalled = 7,
    kErrorBusy = 8,
    kErrorBadValue = 9,
    kErrorInputDiscarded = 10,
};

struct MidiFailure {
    int number = 0;  // one of MidiErrorNumber; 0 = no failure
    QString text;    // a readable sentence for the message box and the log
    bool portFailed = false;  // the port cannot take further messages of this operation

    explicit operator bool() const { return number != 0; }
};

MidiFailure failure(int number, const QString& text, bool portFailed = false);
// kErrorPortGone for the port listed as `name`.
MidiFailure portGoneFailure(const QString& name);

// "MIDI ERROR No.n" (an open failure's log line).
QString openErrorLine(const MidiFailure& f);
// "MIDI ERROR No.n<TAB>ERROR MESSAGE : text" (a send failure's log line).
QString sendErrorLine(const MidiFailure& f);

}  // namespace kq7::midi
