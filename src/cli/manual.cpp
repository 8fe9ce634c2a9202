/*
 * Turns the command table into a troff manual page and a bash completion script. troffText escapes
 * plain text and troffSynopsis styles a synopsis word by word; manualPage uses both to replace
 * marker lines in a page template with the table's rows. bashCompletion runs each command's
 * synopsis through syntaxOf, which finds the options, the values that follow them and whether a
 * file is taken, and writes one shell case per command. Both rely on isPlaceholder, which tells
 * the words the user fills in by their capital letters.
 */
#include "cli/manual.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include "cli/command_table.h"

namespace kq7::cli {

namespace {

// Brackets and bars separate alternatives and optional parts. They are copied as punctuation,
// never styled or completed.
bool isBracket(char c) { return c == '[' || c == ']' || c == '|'; }

// A value the user gives: written in capitals (PATCH.KQ7, NAME, N, SETUP.kq7setup).
bool isPlaceholder(std::string_view word) {
    // Only the part before the first dot counts, so "SETUP.kq7setup" is judged by "SETUP". The
    // part needs at least one capital letter and no lower-case one: "N" and "OUT" qualify,
    // "--format" and "hex" do not.
    word = word.substr(0, word.find('.'));
    return std::any_of(word.begin(), word.end(), [](unsigned char c) { return std::isupper(c); }) &&
           std::none_of(word.begin(), word.end(), [](unsigned char c) { return std::islower(c); });
}

// Splits on any run of whitespace, so repeated spaces give no empty words.
std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Splits one synopsis word at brackets and bars: "[--format" gives "--format" and "hex|syx]" gives
// "hex" and "syx". Empty pieces between adjacent separators are dropped.
std::vector<std::string> alternatives(std::string_view token) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : token) {
        if (isBracket(c)) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// Whether a value names a file: FILE, OUT, SETUP, or a name with an extension.
bool namesFile(const std::vector<std::string>& values) {
    // Only placeholders count, so a literal lower-case name with a dot names no file here.
    return std::any_of(values.begin(), values.end(), [](const std::string& v) {
        return isPlaceholder(v) && (v == "FILE" || v == "OUT" || v == "SETUP" || v.find('.') != std::string::npos);
    });
}

// What the completion offers for one command, read from its synopsis.
struct CommandSyntax {
    // Every option spelling the synopsis shows, alternatives included.
    std::vector<std::string> options;
    // Only options followed by a value word appear here, each paired with that word's
    // alternatives.
    std::vector<std::pair<std::string, std::vector<std::string>>> optionValues;  // option, its values
    // Set by any non-option word that names a file, such as FILE or PATCH.KQ7.
    bool takesFile = false;
};

// Word 0 is the command name and is skipped.
CommandSyntax syntaxOf(std::string_view synopsis) {
    CommandSyntax syntax;
    const std::vector<std::string> words = splitWords(synopsis);
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::vector<std::string> parts = alternatives(words[i]);
        if (parts.empty()) continue;
        // A word is an option when its first alternative starts with "-" and is longer than one
        // character. A lone "-", the word for standard input, is not an option.
        if (parts.front().size() > 1 && parts.front()[0] == '-') {
            for (const auto& p : parts) syntax.options.push_back(p);
            // The next word is this option's value unless the option closed its bracket.
            const bool closed = words[i].back() == ']';
            if (!closed && i + 1 < words.size()) {
                const std::vector<std::string> next = alternatives(words[i + 1]);
                // A following option is never taken as a value.
                if (!next.empty() && next.front()[0] != '-') {
                    for (const auto& p : parts) syntax.optionValues.emplace_back(p, next);
                    ++i;
                }
            }
        } else if (namesFile(parts)) {
            syntax.takesFile = true;
        }
    }
    return syntax;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

}  // namespace

// Checks for a leading dot or apostrophe on the input, before any escaping. "\e" prints a
// backslash, and "\-" keeps a hyphen as a literal minus that copies correctly.
std::string troffText(std::string_view text) {
    std::string out;
    if (!text.empty() && (text.front() == '.' || text.front() == '\'')) out += "\\&";
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    return out;
}

// Each word between brackets, bars and spaces becomes italic if it is a placeholder and bold
// otherwise, then returns to roman with "\fR". In "export [-o OUT]", "export" and "-o" are bold
// and "OUT" is italic.
std::string troffSynopsis(std::string_view synopsis) {
    std::string out;
    std::string word;
    const auto flush = [&] {
        if (word.empty()) return;
        out += (isPlaceholder(word) ? "\\fI" : "\\fB") + troffText(word) + "\\fR";
        word.clear();
    };
    for (char c : synopsis) {
        if (isBracket(c) || c == ' ') {
            flush();
            out += c;
        } else {
            word += c;
        }
    }
    flush();
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// A marker must be the whole line to be replaced. Every other line is copied with each "@VERSION@"
// replaced.
std::string manualPage(std::string_view page, std::string_view version) {
    std::ostringstream out;
    std::istringstream in{std::string(page)};
    for (std::string line; std::getline(in, line);) {
        if (line == "@COMMANDS@") {
            for (const auto& c : commands()) {
                // For each command: a .TP paragraph tagged with the styled synopsis, then the
                // description. Each value that has choices follows as an indented (.RS/.RE)
                // unfilled list, one choice per line.
                out << ".TP\n" << troffSynopsis(c.synopsis) << '\n' << troffText(c.description) << '\n';
                for (const OptionValues& v : c.values) {
                    if (v.choices.empty()) continue;
                    out << ".RS\n.PP\n\\fI" << troffText(v.value) << "\\fR is one of:\n.PP\n.nf\n";
                    for (const Choice& choice : v.choices) out << troffText(choiceLine(choice)) << '\n';
                    out << ".fi\n.RE\n";
                }
            }
        } else if (line == "@OPTIONS@") {
            for (const auto& o : toolOptions())
                out << ".TP\n\\fB" << troffText(o.name) << "\\fR\n" << troffText(o.description) << '\n';
        } else if (line == "@EXIT_STATUS@") {
            for (const auto& e : exitStatuses()) out << ".TP\n" << troffText(e.name) << '\n' << troffText(e.description) << '\n';
        } else {
            // 9 is the length of "@VERSION@".
            for (std::size_t at; (at = line.find("@VERSION@")) != std::string::npos;) line.replace(at, 9, version);
            out << line << '\n';
        }
    }
    return out.str();
}

// At the first word the script offers commands and tool options. After that it switches on
// COMP_WORDS[1] and first completes a value for the option in the previous word. Otherwise it
// offers options when the word starts with "-", and file names when the command takes a file.
std::string bashCompletion() {
    std::vector<std::string> firstWords;
    for (const auto& c : commands()) firstWords.push_back(c.name);
    for (const auto& o : toolOptions()) firstWords.push_back(o.name);

    std::ostringstream out;
    // The helpers split a choice at its first two spaces, matching the "VALUE  MEANING" strings
    // written below.
    out << "# bash completion for kq7-tool, made from the tool's command table.\n"
           "\n"
           "# The choices (\"VALUE  MEANING\") whose value starts with what is typed: shown with their\n"
           "# meaning while several are left, the value alone once one is.\n"
           "_kq7_tool_choices() {\n"
           "    local cur=$1 choice\n"
           "    shift\n"
           "    for choice in \"$@\"; do\n"
           "        [[ ${choice%%  *} == \"$cur\"* ]] && COMPREPLY+=(\"$choice\")\n"
           "    done\n"
           "    if [ ${#COMPREPLY[@]} -eq 1 ]; then COMPREPLY=(\"${COMPREPLY[0]%%  *}\"); fi\n"
           "}\n"
           "\n"
           "# The lines kq7-tool prints when run with the given arguments (the port names), quoted\n"
           "# for the shell.\n"
           "_kq7_tool_listed() {\n"
           "    local cur=$1 typed line tool=${COMP_WORDS[0]}\n"
           "    shift\n"
           "    [[ $tool == \"~/\"* ]] && tool=$HOME/${tool#\"~/\"}\n"
           "    typed=${cur//\\\\/}\n"
           "    typed=${typed#[\\\"\\']}\n"
           "    local IFS=$'\\n'\n"
           "    for line in $(\"$tool\" \"$@\" 2>/dev/null); do\n"
           "        [[ $line == \"$typed\"* ]] && COMPREPLY+=(\"$(printf '%q' \"$line\")\")\n"
           "    done\n"
           "}\n"
           "\n"
           "_kq7_tool() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    COMPREPLY=()\n"
           "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
           "        COMPREPLY=($(compgen -W \""
        << joined(firstWords)
        << "\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    local options=\"\" files=0\n"
           "    case ${COMP_WORDS[1]} in\n";
    for (const auto& c : commands()) {
        const CommandSyntax syntax = syntaxOf(c.synopsis);
        out << "    " << c.name << ")\n";
        if (!syntax.optionValues.empty()) {
            out << "        case $prev in\n";
            for (const auto& [option, values] : syntax.optionValues) {
                out << "        " << option << ")\n";
                // Looks up the table's own entry for the option. Choices become value–meaning
                // pairs. Failing that, listedBy runs the tool to list names; failing that, a
                // file-naming value completes file names. Literal values such as "hex syx" become
                // a word list.
                const auto known = std::find_if(c.values.begin(), c.values.end(),
                                                [&](const OptionValues& v) { return option == v.option; });
                if (known != c.values.end() && !known->choices.empty()) {
                    out << "            _kq7_tool_choices \"$cur\"";
                    for (const Choice& choice : known->choices)
                        out << " '" << choice.value << "  " << choice.meaning << "'";
                    out << '\n';
                } else if (known != c.values.end() && known->listedBy) {
                    out << "            _kq7_tool_listed \"$cur\" " << known->listedBy << '\n';
                } else if (namesFile(values))
                    out << "            compopt -o filenames 2>/dev/null; COMPREPLY=($(compgen -f -- \"$cur\"))\n";
                else if (!isPlaceholder(values.front()))
                    out << "            COMPREPLY=($(compgen -W \"" << joined(values) << "\" -- \"$cur\"))\n";
                // Every option arm returns, even one that offers nothing for a placeholder.
                // Options are therefore never offered in the place of a value.
                out << "            return ;;\n";
            }
            out << "        esac\n";
        }
        // These two variables decide what the code after the outer esac offers.
        out << "        options=\"" << joined(syntax.options) << "\" files=" << (syntax.takesFile ? 1 : 0) << " ;;\n";
    }
    // An unknown command gets no completion.
    out << "    *) return ;;\n"
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "    elif [ \"$files\" -eq 1 ]; then\n"
           "        compopt -o filenames 2>/dev/null\n"
           "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -F _kq7_tool kq7-tool\n";
    return out.str();
}

}  // namespace kq7::cli
