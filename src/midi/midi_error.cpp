/*
 * Builds the failure values that the MIDI transport reports, and formats the two log lines for
 * them. The send line is the open line with the failure's text appended.
 */
#include "midi/midi_error.h"

namespace kq7::midi {

MidiFailure failure(int number, const QString& text, bool portFailed) {
    return MidiFailure{.number = number, .text = text, .portFailed = portFailed};
}

MidiFailure portGoneFailure(const QString& name) {
    return failure(kErrorPortGone,
                   QStringLiteral("The MIDI port \"%1\" is no longer available. Choose the port again.").arg(name),
                   true);
}

// Only the number goes into this line; the failure's text goes separately, to the error box (see
// MidiService::reportOpenFailure).
QString openErrorLine(const MidiFailure& f) {
    return QStringLiteral("MIDI ERROR No.") + QString::number(f.number);
}

QString sendErrorLine(const MidiFailure& f) {
    return openErrorLine(f) + QStringLiteral("\tERROR MESSAGE : ") + f.text;
}

}  // namespace kq7::midi
