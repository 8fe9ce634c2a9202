/*
 * Turns the editor's command line into work. The help and version texts are found in the raw argv
 * before anything else. The other arguments are parsed into an EditorCommandLine holding one
 * absolute file path, the start-up report switch or the first error.
 */
#include "app/command_line.h"

#include <QFileInfo>

#include "kq7_version.h"

namespace kq7::app {

QString editorHelpText() {
    return QStringLiteral(
        "Usage: kq7-editor [FILE]\n"
        "The patch editor and librarian of the KQ-7 multi-effects unit.\n\n"
        "  FILE               open this file: a patch (.KQ7), user scales (.KQU), a MIDI\n"
        "                     map (.KQM), a message text (.KQS) or a unit setup\n"
        "                     (.kq7setup); when a copy of the editor runs, that copy\n"
        "                     opens it and comes to the front\n"
        "  --help             show this help\n"
        "  --version          show the version\n"
        "  --startup-report   start without the splash, print the start-up time and\n"
        "                     memory, and exit\n");
}

// The first of --help, -h or --version in argument order wins; nullopt means the editor should
// start normally.
std::optional<QString> informationRequested(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") return editorHelpText();
        if (arg == "--version") return QStringLiteral("kq7-editor " KQ7_VERSION "\n" KQ7_VERSION_NOTICE);
    }
    return std::nullopt;
}

// Stops at the first error. For example, "a.KQ7 b.KQ7" fails on b, and "-x" or even "--help" fails
// as an unknown option here.
EditorCommandLine parseEditorArguments(const QStringList& args) {
    EditorCommandLine line;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--startup-report")) {
            line.startupReport = true;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            line.error = QStringLiteral("unknown option '%1' (see kq7-editor --help)").arg(arg);
        } else if (!line.file.isEmpty()) {
            line.error = QStringLiteral("one file at a time (see kq7-editor --help)");
        } else {
            // A relative path is resolved against the current working directory.
            line.file = QFileInfo(arg).absoluteFilePath();
        }
        if (!line.error.isEmpty()) return line;
    }
    return line;
}

}  // namespace kq7::app
