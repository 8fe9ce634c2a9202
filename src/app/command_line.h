#pragma once
// kq7-editor's command line: [FILE], --help, --version, --startup-report.

#include <QString>
#include <QStringList>
#include <optional>

namespace kq7::app {

inline constexpr int kEditorUsageExit = 2;

struct EditorCommandLine {
    QString file;  // absolute path, or empty
    bool startupReport = false;
    QString error;  // set when the arguments are bad
};

// The arguments after the program name, once Qt has taken out its own options.
EditorCommandLine parseEditorArguments(const QStringList& args);

// --help and --version are answered before a display is needed: the text to print, or
// nothing when neither is asked for.
std::optional<QString> informationRequested(int argc, const char* const* argv);

QString editorHelpText();

}  // namespace kq7::app
