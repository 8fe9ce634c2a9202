// Build step: writes kq7-tool's manual page and bash completion from its command table.
//   kq7-tool-docs man PAGE.1.in VERSION OUT
//   kq7-tool-docs bash-completion OUT

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/manual.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) std::cerr << "kq7-tool-docs: cannot write " << path << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "man" && argc == 5) {
        std::ifstream in(argv[2], std::ios::binary);
        std::ostringstream page;
        page << in.rdbuf();
        if (!in) {
            std::cerr << "kq7-tool-docs: cannot read " << argv[2] << '\n';
            return 1;
        }
        return writeFile(argv[4], kq7::cli::manualPage(page.str(), argv[3])) ? 0 : 1;
    }
    if (mode == "bash-completion" && argc == 3) return writeFile(argv[2], kq7::cli::bashCompletion()) ? 0 : 1;
    std::cerr << "usage: kq7-tool-docs man PAGE.1.in VERSION OUT | bash-completion OUT\n";
    return 2;
}
