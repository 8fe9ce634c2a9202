/*
 * Tests the manual page, the troff escaping behind it, the algorithm list in --help, and the bash
 * completion script. troffText and troffSynopsis turn plain help text into troff. manualPage fills
 * the @...@ markers of a template from the command table, the options, the exit statuses and a
 * version. The same algorithm lines must appear in the help, the page and the completion script.
 * Completion is checked end to end: the generated script is sourced in a real bash with a stub
 * kq7-tool on PATH, and the test reads what ends up in COMPREPLY.
 */
#include "cli/manual.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "model/algorithms.h"

namespace kq7::cli {
namespace {

// Plain text only escapes: a hyphen becomes \-, a backslash becomes \e, and a leading '.' or '\''
// gets \& so troff does not read it as a request. A synopsis also sets fonts. Going by these
// cases, upper-case placeholders such as PATCH.KQ7, OUT and SETUP.kq7setup turn italic, while
// literal words, options, a lone '-' and scale.KQU turn bold.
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
    // Streaming the input text as the failure message makes a broken case name itself.
    for (const Case& c : cases) EXPECT_EQ(c.synopsis ? troffSynopsis(c.text) : troffText(c.text), c.troff) << c.text;
}

TEST(ToolManual, ThePageGetsEveryCommandOptionAndExitStatusOfTheTable) {
    // The template uses all four markers, so the page must come back with each one replaced.
    const std::string page = manualPage(".TH KQ7-TOOL 1 \"\" \"kq7-tool @VERSION@\"\n.SH COMMANDS\n@COMMANDS@\n"
                                        ".SH OPTIONS\n@OPTIONS@\n.SH EXIT STATUS\n@EXIT_STATUS@\n",
                                        "9.8.7");
    // The template and the version hold no other '@', so any '@' left over is an unfilled marker.
    EXPECT_EQ(page.find('@'), std::string::npos) << page;
    EXPECT_NE(page.find("\"kq7-tool 9.8.7\""), std::string::npos);
    // Every command in the table must appear in exactly the troff form that troffSynopsis gives
    // its synopsis.
    for (const Command& c : commands()) EXPECT_NE(page.find(troffSynopsis(c.synopsis)), std::string::npos) << c.name;
    for (const Entry& o : toolOptions()) EXPECT_NE(page.find("\\fB" + troffText(o.name) + "\\fR"), std::string::npos);
    // Each exit status must be a .TP paragraph whose tag line is the status name alone.
    for (const Entry& e : exitStatuses()) EXPECT_NE(page.find(".TP\n" + std::string(e.name) + "\n"), std::string::npos);
}

// --help, the manual page and the completion list the 36 algorithms of `new --algorithm`
// by number with their names.
TEST(ToolManual, TheAlgorithmsOfNewAreListedWithTheirNames) {
    const std::string help = [] {
        std::ostringstream out, err;
        // Standard error is thrown away; only the help text on standard output is searched.
        run({"--help"}, out, err);
        return out.str();
    }();
    // A template holding only @COMMANDS@ makes the page just the commands section, which is where
    // the algorithm list lives.
    const std::string page = manualPage("@COMMANDS@\n", "1");
    const std::string script = bashCompletion();
    // Appends, not a chain of +: GCC 12 at -O3 misreads the chain (-Wstringop-overflow).
    const auto wholeLine = [](const std::string& indent, const std::string& text) {
        // Wrapping the text in newlines makes find match only a whole line, not the tail of a
        // longer one such as "30  HUM..." inside "130...".
        std::string l = "\n";
        l += indent;
        l += text;
        l += '\n';
        return l;
    };
    // These three names are written out by hand, not read from model::algorithms(), so the check
    // does not just echo the table back.
    const std::pair<int, const char*> known[] = {{0, "GUITAR MULTI 1"}, {3, "ACOUSTIC MULTI"}, {35, "DELAY CHORUS"}};
    for (const auto& [number, name] : known) {
        // Numbers below 10 get one leading blank so they line up with two-digit ones: 0 gives " 0
        // GUITAR MULTI 1", and 35 gives "35  DELAY CHORUS".
        std::string line = number < 10 ? " " : "";
        line += std::to_string(number);
        line += "  ";
        line += name;
        // The completion script offers each entry as one single-quoted word without the padding
        // blank, e.g. " '3  ACOUSTIC MULTI'".
        std::string offered = " '";
        offered += line.substr(line.find_first_not_of(' '));
        offered += '\'';
        EXPECT_NE(help.find(wholeLine("      ", line)), std::string::npos) << line;
        EXPECT_NE(page.find(wholeLine("", troffText(line))), std::string::npos) << line;
        EXPECT_NE(script.find(offered), std::string::npos) << line;
    }
    // The "N is one of:" list must come after the `new --algorithm` entry and before the `show`
    // entry, so it reads as part of `new`.
    const auto newAt = help.find("\n  new --algorithm N");
    const auto listAt = help.find("      N is one of:\n");
    ASSERT_NE(newAt, std::string::npos);
    EXPECT_GT(listAt, newAt) << "the list stands under `new`";
    EXPECT_LT(listAt, help.find("\n  show ")) << "the list stands under `new`";
    // Every algorithm of the model must appear in the form choiceLine builds: indented six in
    // --help and as escaped troff in the page.
    for (const model::Algorithm& a : model::algorithms()) {
        const std::string line = choiceLine({std::to_string(a.type), std::string(a.listName)});
        EXPECT_NE(help.find(wholeLine("      ", line)), std::string::npos) << line;
        EXPECT_NE(page.find(wholeLine("", troffText(line))), std::string::npos) << line;
    }
}

// What bash offers after the given words, through the generated completion script.
std::string completions(const std::string& script, const std::string& words, const std::filesystem::path& folder) {
    // The script is written into the test folder, and bash runs from there with that folder first
    // on PATH, so a stub kq7-tool placed there is the one the script calls. The words are pasted
    // unquoted into the COMP_WORDS array, so a "" in them gives an empty last word. COMP_CWORD
    // points at the last word, and the joined COMPREPLY is echoed.
    const std::filesystem::path scriptFile = folder / "kq7-tool.bash";
    std::ofstream(scriptFile) << script;
    // kq7-tool itself is the one in the folder, when the test puts one there.
    const std::string command = "cd '" + folder.string() + "' && PATH=\"$PWD:$PATH\" bash -c 'source kq7-tool.bash; COMP_WORDS=(" + words +
                                "); COMP_CWORD=$((${#COMP_WORDS[@]}-1)); _kq7_tool; echo \"${COMPREPLY[*]}\"'";
    std::string out;
    // If popen fails, the result stays empty.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    // This drops the newline that echo adds, so the cases compare against the bare list.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

TEST(ToolCompletion, OffersCommandsOptionsChoicesAndFiles) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kq7-completion-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // lead.KQ7 is the only data file, so file completion has exactly one candidate.
    std::ofstream(folder / "lead.KQ7") << "x";
    // A kq7-tool that lists two ports each way.
    std::ofstream(folder / "kq7-tool") << "#!/bin/sh\n"
                                          "[ \"$*\" = \"ports --names out\" ] && printf 'USB MIDI Out\\nKQ-7 Simulator\\n'\n"
                                          "[ \"$*\" = \"ports --names in\" ] && printf 'USB MIDI In\\nKQ-7 Simulator\\n'\n"
                                          "exit 0\n";
    // owner_all makes the stub executable; without it the script could not get port names from it.
    std::filesystem::permissions(folder / "kq7-tool", std::filesystem::perms::owner_all);
    const std::string script = bashCompletion();
    struct Case {
        const char* words;  // the last word is the one being completed
        const char* offered;
    };
    // Port names come back with their blanks backslash-escaped, so each one stays a single word on
    // the command line. "3" offers algorithm 3 and 30 to 35. "35" is the only match for 35, so
    // only the number is offered. "36" matches nothing.
    const Case cases[] = {
        {"kq7-tool se", "send send-syx"},
        {"kq7-tool --v", "--version"},
        {"kq7-tool export lea", "lead.KQ7"},
        {"kq7-tool export lead.KQ7 --", "--format"},
        {"kq7-tool export lead.KQ7 --format \"\"", "hex syx"},
        {"kq7-tool receive --port 1 -o l", "lead.KQ7"},
        {"kq7-tool send lead.KQ7 --port \"\"", "USB\\ MIDI\\ Out KQ-7\\ Simulator"},  // a port, not a file
        {"kq7-tool message 20 00 00 5 --form \"\"", "2 4"},
        {"kq7-tool send-syx lead.KQ7 --port K", "KQ-7\\ Simulator"},
        {"kq7-tool receive --port \"\"", "USB\\ MIDI\\ In KQ-7\\ Simulator"},
        {"kq7-tool receive --port USB", "USB\\ MIDI\\ In"},
        {"kq7-tool receive --port X", ""},
        {"kq7-tool ports --names \"\"", "in out"},
        {"kq7-tool ports \"\"", ""},
        // Algorithm numbers with their names while several are left, the number once one is.
        {"kq7-tool new --algorithm 3", "3  ACOUSTIC MULTI 30  HUM CANCELER 31  VOCAL CANCELER 32  REVERB REVERB "
                                       "33  CHORUS REVERB 34  DELAY REVERB 35  DELAY CHORUS"},
        {"kq7-tool new --algorithm 35", "35"},
        {"kq7-tool new --algorithm 36", ""},
        {"kq7-tool frobnicate \"\"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(completions(script, c.words, folder), c.offered) << c.words;
    // Every case uses EXPECT, so the folder is removed even when some of them fail.
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kq7::cli
