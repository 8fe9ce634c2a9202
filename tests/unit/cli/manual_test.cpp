#include "cli/manual.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/command_table.h"

namespace kq7::cli {
namespace {

TEST(ToolManual, TextAndSynopsesAreWrittenSoTroffPrintsThemAsTheyStand) {
    struct Case {
        const char* text;
        bool synopsis;
        const char* troff;
    };
    const Case cases[] = {
        {"send a patch (default gap 20 ms)", false, "send a patch (default gap 20 ms)"},
        {"parameter-set message", false, "parameter\\-set message"},
        {"a path like C:\\patches", false, "a path like C:\\epatches"},
        {".syx files first", false, "\\&.syx files first"},
        {"'quoted' first", false, "\\&'quoted' first"},
        {"ports", true, "\\fBports\\fR"},
        {"export PATCH.KQ7 [--format hex|syx] [-o OUT]", true,
         "\\fBexport\\fR \\fIPATCH.KQ7\\fR [\\fB\\-\\-format\\fR \\fBhex\\fR|\\fBsyx\\fR] [\\fB\\-o\\fR \\fIOUT\\fR]"},
        {"send-syx FILE --port NAME|INDEX", true, "\\fBsend\\-syx\\fR \\fIFILE\\fR \\fB\\-\\-port\\fR \\fINAME\\fR|\\fIINDEX\\fR"},
        {"decode [FILE|-]", true, "\\fBdecode\\fR [\\fIFILE\\fR|\\fB\\-\\fR]"},
        {"send SETUP.kq7setup|scale.KQU", true, "\\fBsend\\fR \\fISETUP.kq7setup\\fR|\\fBscale.KQU\\fR"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.synopsis ? troffSynopsis(c.text) : troffText(c.text), c.troff) << c.text;
}

TEST(ToolManual, ThePageGetsEveryCommandOptionAndExitStatusOfTheTable) {
    const std::string page = manualPage(".TH KQ7-TOOL 1 \"\" \"kq7-tool @VERSION@\"\n.SH COMMANDS\n@COMMANDS@\n"
                                        ".SH OPTIONS\n@OPTIONS@\n.SH EXIT STATUS\n@EXIT_STATUS@\n",
                                        "9.8.7");
    EXPECT_EQ(page.find('@'), std::string::npos) << page;
    EXPECT_NE(page.find("\"kq7-tool 9.8.7\""), std::string::npos);
    for (const Command& c : commands()) EXPECT_NE(page.find(troffSynopsis(c.synopsis)), std::string::npos) << c.name;
    for (const Entry& o : toolOptions()) EXPECT_NE(page.find("\\fB" + troffText(o.name) + "\\fR"), std::string::npos);
    for (const Entry& e : exitStatuses()) EXPECT_NE(page.find(".TP\n" + std::string(e.name) + "\n"), std::string::npos);
}

// What bash offers after the given words, through the generated completion script.
std::string completions(const std::string& script, const std::string& words, const std::filesystem::path& folder) {
    const std::filesystem::path scriptFile = folder / "kq7-tool.bash";
    std::ofstream(scriptFile) << script;
    const std::string command = "cd '" + folder.string() + "' && bash -c 'source kq7-tool.bash; COMP_WORDS=(" + words +
                                "); COMP_CWORD=$((${#COMP_WORDS[@]}-1)); _kq7_tool; echo \"${COMPREPLY[*]}\"'";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

TEST(ToolCompletion, OffersCommandsOptionsChoicesAndFiles) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kq7-completion-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "lead.KQ7") << "x";
    const std::string script = bashCompletion();
    struct Case {
        const char* words;  // the last word is the one being completed
        const char* offered;
    };
    const Case cases[] = {
        {"kq7-tool se", "send send-syx"},
        {"kq7-tool --v", "--version"},
        {"kq7-tool export lea", "lead.KQ7"},
        {"kq7-tool export lead.KQ7 --", "--format"},
        {"kq7-tool export lead.KQ7 --format \"\"", "hex syx"},
        {"kq7-tool receive --port 1 -o l", "lead.KQ7"},
        {"kq7-tool send lead.KQ7 --port \"\"", ""},  // a port is named, not a file
        {"kq7-tool message 20 00 00 5 --form \"\"", "2 4"},
        {"kq7-tool ports \"\"", ""},
        {"kq7-tool frobnicate \"\"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(completions(script, c.words, folder), c.offered) << c.words;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kq7::cli
