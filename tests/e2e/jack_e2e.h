#pragma once
// What the JACK end-to-end test programs share: a patch's worth of parameter messages,
// kq7-tool run in this process, temporary file names, and a JACK server of a test's own.
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "midi/midi_message.h"
#include "protocol/message.h"
#include "support/jack_server.h"

namespace kq7::test {

inline std::vector<midi::Bytes> patchOf(int n) {
    std::vector<midi::Bytes> messages;
    for (int i = 0; i < n; ++i)
        messages.push_back(protocol::parameterMessage(
            {0x20, static_cast<std::uint8_t>(1 + (i / 128) % 2), static_cast<std::uint8_t>(i % 128)}, i * 37,
            i % 3 ? 4 : 2));
    return messages;
}

// Runs kq7-tool in this process; returns its exit code, standard output in `out`.
inline int tool(const std::vector<std::string>& args, std::string* out = nullptr, std::string* err = nullptr) {
    std::ostringstream o, e;
    const int code = cli::run(args, o, e);
    if (out) *out = o.str();
    if (err) *err = e.str();
    return code;
}

inline std::string temporaryPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("kq7-e2e-" + std::to_string(::getpid()) + "-" + name)).string();
}

// A JACK server of the test's own, the default of every client made while it lives.
class OwnServer {
public:
    explicit OwnServer(int frames = JackProcess::periodFrames()) : server_(frames), previous_(qgetenv("JACK_DEFAULT_SERVER")) {
        started_ = server_.start();
        if (started_) qputenv("JACK_DEFAULT_SERVER", server_.name().toUtf8());
    }
    ~OwnServer() { qputenv("JACK_DEFAULT_SERVER", previous_); }
    bool started() const { return started_; }
    QString error() const { return server_.error(); }
    JackProcess& process() { return server_; }

private:
    JackProcess server_;
    QByteArray previous_;
    bool started_ = false;
};

}  // namespace kq7::test
