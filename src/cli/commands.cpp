#include "cli/commands.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <optional>
#include <span>
#include <sstream>

#include "protocol/message.h"

#ifndef KQ7_VERSION
#define KQ7_VERSION "0"
#endif

namespace kq7::cli {

namespace {

using Args = std::vector<std::string>;

struct Command {
    const char* name;
    const char* synopsis;
    std::function<int(const Args&, std::ostream&, std::ostream&)> run;
};

std::optional<long> parseNumber(const std::string& text, int base) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::string hexBytes(std::span<const std::uint8_t> bytes) {
    std::ostringstream s;
    s << std::uppercase << std::hex << std::setfill('0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) s << ' ';
        s << std::setw(2) << static_cast<int>(bytes[i]);
    }
    return s.str();
}

int usageError(std::ostream& err, const std::string& reason) {
    err << "kq7-tool: " << reason << '\n';
    return kExitUsage;
}

// message A1 A2 A3 VALUE --form 2|4
int messageCommand(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    int form = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--form") {
            if (i + 1 >= args.size()) return usageError(err, "--form needs 2 or 4");
            const auto f = parseNumber(args[++i], 10);
            if (!f || (*f != protocol::kForm2 && *f != protocol::kForm4))
                return usageError(err, "form must be 2 or 4, not '" + args[i] + "'");
            form = static_cast<int>(*f);
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 4) return usageError(err, "message needs A1 A2 A3 VALUE --form 2|4");
    if (form == 0) return usageError(err, "message needs --form 2 or --form 4");
    std::uint8_t addr[3];
    for (int i = 0; i < 3; ++i) {
        const auto b = parseNumber(positional[static_cast<std::size_t>(i)], 16);
        if (!b || *b < 0 || *b > 0x7F)
            return usageError(err, "address byte '" + positional[static_cast<std::size_t>(i)] +
                                       "' is not a hexadecimal number from 00 to 7F");
        addr[i] = static_cast<std::uint8_t>(*b);
    }
    const auto value = parseNumber(positional[3], 10);
    // Like the unit's own packing, a value beyond the form's range is sent modulo 256 or 65536.
    if (!value || *value < 0 || *value > INT32_MAX)
        return usageError(err, "value '" + positional[3] + "' is not a non-negative decimal number");
    const auto bytes = protocol::parameterMessage({addr[0], addr[1], addr[2]}, static_cast<std::int32_t>(*value), form);
    out << hexBytes(bytes) << '\n';
    return kExitOk;
}

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"message", "message A1 A2 A3 VALUE --form 2|4   print one parameter-set message", messageCommand},
    };
    return table;
}

void printHelp(std::ostream& out) {
    out << "Usage: kq7-tool COMMAND [ARGS]\n"
           "The command-line companion of the KQ-7 Editor.\n\n"
           "Commands:\n";
    for (const auto& c : commands()) out << "  " << c.synopsis << '\n';
    out << "\nOptions:\n"
           "  --help       show this help\n"
           "  --version    show the version\n";
}

}  // namespace

int run(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        printHelp(err);
        return kExitUsage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp(out);
        return kExitOk;
    }
    if (first == "--version") {
        out << "kq7-tool " KQ7_VERSION "\n";
        return kExitOk;
    }
    for (const auto& c : commands())
        if (first == c.name) return c.run(Args(args.begin() + 1, args.end()), out, err);
    return usageError(err, "unknown command '" + first + "' (see kq7-tool --help)");
}

}  // namespace kq7::cli
