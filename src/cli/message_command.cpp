// kq7-tool message A1 A2 A3 VALUE --form 2|4
#include <cstdint>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "protocol/message.h"

namespace kq7::cli {

// Builds one parameter message and prints its bytes as hexadecimal. Every argument other than
// "--form" and its number counts as positional, even one starting with "-". Exactly four
// positionals are needed, in the order A1 A2 A3 VALUE.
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
        // Each address byte is parsed in base 16 and must fit in seven bits, 00 to 7F.
        if (!b || *b < 0 || *b > 0x7F)
            return usageError(err, "address byte '" + positional[static_cast<std::size_t>(i)] +
                                       "' is not a hexadecimal number from 00 to 7F");
        addr[i] = static_cast<std::uint8_t>(*b);
    }
    const auto value = parseNumber(positional[3], 10);
    // Like the unit's own packing, a value beyond the form's range is sent modulo 256 or 65536.
    if (!value || *value < 0 || *value > INT32_MAX)
        return usageError(err, "value '" + positional[3] + "' is not a non-negative decimal number");
    const auto bytes =
        protocol::parameterMessage({addr[0], addr[1], addr[2]}, static_cast<std::int32_t>(*value), form);
    out << hexBytes(bytes) << '\n';
    return kExitOk;
}

}  // namespace kq7::cli
