/*
 * Writes and reads the unit setup as INI-style text driven by one table of fields, built once.
 * Each field names its section and key and holds a function that shows the value from a UnitSetup
 * and one that takes a text value back. unitSetupText walks the table in order and starts a
 * [section] whenever the section changes. parseUnitSetup looks up each key=value by section and
 * key and applies take to a setup of its own. A file must give every key exactly once, so a parsed
 * setup never keeps a default for an unnamed key. Files are written as UTF-8 with '\n' line ends
 * and read back only when readTextFile finds UTF-8.
 */
#include "files/unit_setup_file.h"

#include "protocol/excerpt.h"

#include <charconv>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "files/atomic_file.h"
#include "files/text_file.h"
#include "protocol/excerpt.h"

namespace kq7::files {

namespace {

using model::UnitSetup;

// One key of the file: how the setup shows it and how a shown value goes back.
struct Field {
    std::string section;
    std::string key;
    std::function<std::string(const UnitSetup&)> show;
    // Every take in the table returns false without touching the setup when the text is not a
    // value it accepts.
    std::function<bool(UnitSetup&, std::string_view)> take;
    std::string expects;  // what a value must be, for the refusal
};

// from_chars takes a leading '-' but not '+' or blanks, and the whole text must be consumed. So
// "12a", "" and " 5" are refused, as is a number beyond int.
std::optional<int> wholeNumber(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// {"Off", "On"} gives "Off, On", which feeds the refusal text.
template <std::size_t N>
std::string joined(const std::string_view (&names)[N]) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) out += (i ? ", " : "") + std::string(names[i]);
    return out;
}

// A list or radio group: the item's text.
template <std::size_t N>
Field choice(std::string section, std::string key, const std::string_view (&names)[N],
             std::function<int&(UnitSetup&)> at) {
    // show names the item at the stored index, and take stores the index of the name that matches
    // exactly, case included. `names` is captured by reference, so it must outlive the table;
    // every array passed here is static.
    return {std::move(section), std::move(key),
            [at, &names](const UnitSetup& s) {
                // `at` yields an int& and needs a non-const setup, hence the copy.
                UnitSetup copy = s;
                return std::string(names[at(copy)]);
            },
            [at, &names](UnitSetup& s, std::string_view v) {
                for (std::size_t i = 0; i < N; ++i)
                    if (v == names[i]) {
                        at(s) = static_cast<int>(i);
                        return true;
                    }
                return false;
            },
            "one of " + joined(names)};
}

// A shown number lo..hi (in steps of `step` from lo) and the raw value it stands for.
Field number(std::string section, std::string key, int lo, int hi, std::function<int&(UnitSetup&)> at,
             std::function<int(int)> shown, std::function<int(int)> raw, int step = 1) {
    // take checks lo..hi and the step counted from lo, then converts with `raw`. For OutLevel
    // (0..200, step 2), "150" is stored as -75 and "151" is refused. Because n ≥ lo by then, the
    // modulo never sees a negative value.
    return {std::move(section), std::move(key),
            [at, shown](const UnitSetup& s) {
                UnitSetup copy = s;
                return std::to_string(shown(at(copy)));
            },
            [=](UnitSetup& s, std::string_view v) {
                const auto n = wholeNumber(v);
                if (!n || *n < lo || *n > hi || (*n - lo) % step != 0) return false;
                at(s) = raw(*n);
                return true;
            },
            "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                (step > 1 ? " in steps of " + std::to_string(step) : "")};
}

const std::vector<Field>& fields() {
    static const std::vector<Field> table = [] {
        std::vector<Field> f;
        auto same = [](int v) { return v; };
        static const std::string_view kPitches[] = {"435Hz", "436Hz", "437Hz", "438Hz", "439Hz", "440Hz",
                                                    "441Hz", "442Hz", "443Hz", "444Hz", "445Hz"};
        f.push_back(choice("Tuner", "Pitch", kPitches, [](UnitSetup& s) -> int& { return s.tuner.pitch; }));
        // "Mute" sets mute and resets level to 1. A number clears mute and keeps the pitch already
        // taken.
        f.push_back({"Tuner", "Level",
                     [](const UnitSetup& s) { return s.tuner.mute ? std::string("Mute") : std::to_string(s.tuner.level); },
                     [](UnitSetup& s, std::string_view v) {
                         if (v == "Mute") {
                             s.tuner.mute = true;
                             s.tuner.level = 1;
                             return true;
                         }
                         const auto n = wholeNumber(v);
                         if (!n || *n < 1 || *n > model::kTunerLevelMax) return false;
                         s.tuner = {.pitch = s.tuner.pitch, .mute = false, .level = *n};
                         return true;
                     },
                     "Mute or a whole number from 1 to 100"});
        f.push_back(choice("EffectsOff", "Mode", model::kEffectsOffModeNames,
                           [](UnitSetup& s) -> int& { return s.effectsOff.mode; }));
        f.push_back(number("Contrast", "Contrast", 1, model::kContrastMax,
                           [](UnitSetup& s) -> int& { return s.contrast.contrast; }, same, same));
        static const char* const kBanks[] = {"PA", "PB", "UA", "UB"};
        // i from 0 to 3 gives MinPA to MinUB, and 4 to 7 gives MaxPA to MaxUB, each bound to
        // positions[i]. A shown 1 is stored as 0 and a shown 101 as -100.
        for (int i = 0; i < 8; ++i) {
            f.push_back(number("NumberUpDown", std::string(i < 4 ? "Min" : "Max") + kBanks[i % 4], 1, 101,
                               [i](UnitSetup& s) -> int& { return s.numberUpDown.positions[static_cast<std::size_t>(i)]; },
                               model::numberUpDownShown, [](int n) { return 1 - n; }));
        }
        f.push_back(choice("Control", "Control1", model::kControlFunctionNames,
                           [](UnitSetup& s) -> int& { return s.control.control1; }));
        f.push_back(choice("Control", "Control2", model::kControlFunctionNames,
                           [](UnitSetup& s) -> int& { return s.control.control2; }));
        f.push_back(choice("AssignHold", "Hold", model::kOffOnNames,
                           [](UnitSetup& s) -> int& { return s.assignHold.hold; }));
        // Five scales of 12 notes give 60 keys, with k = 12 × (scale - 1) + note. UserScale2's
        // fourth note (note 3) is therefore items[15]. take matches the text against each of the
        // kUserScaleItems item texts for that note.
        for (int scale = 1; scale <= 5; ++scale) {
            for (int note = 0; note < 12; ++note) {
                const auto k = static_cast<std::size_t>(12 * (scale - 1) + note);
                Field field{"UserScale" + std::to_string(scale), std::string(model::noteName(note)),
                            [k, note](const UnitSetup& s) { return model::userScaleItemText(note, s.userScale.items[k]); },
                            [k, note](UnitSetup& s, std::string_view v) {
                                for (int i = 0; i < model::kUserScaleItems; ++i)
                                    if (v == model::userScaleItemText(note, i)) {
                                        s.userScale.items[k] = i;
                                        return true;
                                    }
                                return false;
                            },
                            "an item of the list of " + std::string(model::noteName(note)) + ", " +
                                model::userScaleItemText(note, 0) + " to " + model::userScaleItemText(note, 48)};
                f.push_back(std::move(field));
            }
        }
        f.push_back(number("GlobalSound", "OutLevel", 0, 200,
                           [](UnitSetup& s) -> int& { return s.globalSound.outputLevel; }, model::globalLevelShown,
                           [](int n) { return -n / 2; }, 2));
        // The threshold is stored negated: "5" becomes -5 and "-20" becomes 20.
        f.push_back(number("GlobalSound", "NsThreshold", -20, 20,
                           [](UnitSetup& s) -> int& { return s.globalSound.nsThreshold; }, model::nsThresholdShown,
                           [](int n) { return -n; }));
        f.push_back(number("GlobalSound", "ReverbLevel", 0, 200,
                           [](UnitSetup& s) -> int& { return s.globalSound.reverbLevel; }, model::globalLevelShown,
                           [](int n) { return -n / 2; }, 2));
        f.push_back(choice("GlobalSound", "OutputSelect", model::kOutputSelectNames,
                           [](UnitSetup& s) -> int& { return s.globalSound.outputSelect; }));
        // "MIDI" sets bpmFromMidi and leaves bpm as it stands; in parseUnitSetup that is the fresh
        // setup's value. A number from 40 to 250 is stored as 290 - n, so 120 becomes 170.
        f.push_back({"GlobalSound", "Bpm",
                     [](const UnitSetup& s) {
                         return s.globalSound.bpmFromMidi ? std::string("MIDI")
                                                          : std::to_string(model::bpmShown(s.globalSound.bpm));
                     },
                     [](UnitSetup& s, std::string_view v) {
                         // The bar keeps its position under "MIDI -> BPM"; the file keeps only what is sent.
                         if (v == "MIDI") {
                             s.globalSound.bpmFromMidi = true;
                             return true;
                         }
                         const auto n = wholeNumber(v);
                         if (!n || *n < 40 || *n > 250) return false;
                         s.globalSound.bpmFromMidi = false;
                         s.globalSound.bpm = 290 - *n;
                         return true;
                     },
                     "MIDI or a whole number from 40 to 250"});
        f.push_back(choice("GlobalSound", "DirectMix", model::kDirectMixNames,
                           [](UnitSetup& s) -> int& { return s.globalSound.directMix; }));
        // Shown channels 1 to 16 are stored as 0 to 15.
        f.push_back(number("Midi", "Channel", 1, 16, [](UnitSetup& s) -> int& { return s.midi.channel; },
                           [](int v) { return v + 1; }, [](int n) { return n - 1; }));
        f.push_back(choice("Midi", "Omni", model::kOffOnNames, [](UnitSetup& s) -> int& { return s.midi.omni; }));
        // A value such as "PA 5" splits at its first blank. The patch number after it must be 1 to
        // kMidiMapPatches and is stored minus one, and the text before it must equal one of
        // bankName(0) to bankName(3). A second blank, as in "PA  5", makes the number unreadable
        // and is refused.
        for (int n = 1; n <= model::kMidiMapEntries; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            f.push_back({"Midi", "Map" + std::to_string(n),
                         [i](const UnitSetup& s) {
                             return std::string(model::bankName(s.midi.banks[i])) + ' ' +
                                    std::to_string(s.midi.patches[i] + 1);
                         },
                         [i](UnitSetup& s, std::string_view v) {
                             const auto blank = v.find(' ');
                             if (blank == std::string_view::npos) return false;
                             const auto patch = wholeNumber(v.substr(blank + 1));
                             if (!patch || *patch < 1 || *patch > model::kMidiMapPatches) return false;
                             for (int b = 0; b < 4; ++b)
                                 if (v.substr(0, blank) == model::bankName(b)) {
                                     s.midi.banks[i] = b;
                                     s.midi.patches[i] = *patch - 1;
                                     return true;
                                 }
                             return false;
                         },
                         "a bank (PA, PB, UA or UB), a blank and a patch number from 1 to 101"});
        }
        return f;
    }();
    return table;
}

// The heading is written first, but the reader skips every '#' line, so a file without it still
// parses.
constexpr std::string_view kFirstLine = "# KQ-7 unit setup";

// A trailing '\r' is dropped too, so CR LF text handed straight to parseUnitSetup still parses.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

// Each section is preceded by a blank line, and every line, the last included, ends with '\n'.
std::string unitSetupText(const model::UnitSetup& setup) {
    std::string text = std::string(kFirstLine) + "\n";
    std::string section;
    for (const Field& f : fields()) {
        if (f.section != section) {
            section = f.section;
            text += "\n[" + section + "]\n";
        }
        text += f.key + "=" + f.show(setup) + "\n";
    }
    return text;
}

UnitSetupRead parseUnitSetup(std::string_view text) {
    static const auto byName = [] {
        std::map<std::pair<std::string, std::string>, const Field*> index;
        for (const Field& f : fields()) index[{f.section, f.key}] = &f;
        return index;
    }();
    // Maps each field already given to its line number, which serves both the duplicate message
    // and the final completeness check.
    std::map<const Field*, int> seen;
    model::UnitSetup setup;
    std::string section;
    int lineNumber = 0;
    auto refuse = [](int line, const std::string& reason) {
        return UnitSetupRead{std::nullopt, "line " + std::to_string(line) + ": " + reason};
    };
    // Lines are split on '\n', and a last line without one is still handled. lineNumber counts
    // blank and comment lines as well, so it matches the file.
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Comments are recognised only at the start of a trimmed line, so a ';' after a value
        // belongs to the value.
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return refuse(lineNumber, "a section name ends with ], not " + protocol::quotedExcerpt(line));
            // The brackets are removed without trimming inside them, so "[ Midi ]" gives " Midi ",
            // whose keys are then unknown. "[]" gives an empty section.
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        // The split is at the first '=', so a value may itself hold '='. Key and value are
        // trimmed, so "Pitch = 440Hz" is taken.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return refuse(lineNumber, "expected key=value, not " + protocol::quotedExcerpt(line));
        const std::string key(trimmed(line.substr(0, equals)));
        const std::string_view value = trimmed(line.substr(equals + 1));
        // A key before any section header is looked up with an empty section. No field has an
        // empty section, so it is refused as unknown.
        const auto found = byName.find({section, key});
        if (found == byName.end())
            return refuse(lineNumber, "unknown key " + protocol::quotedExcerpt(key) +
                                          (section.empty() ? "" : " in [" + protocol::excerpt(section) + "]"));
        // A repeated key is refused even when it gives the same value again.
        if (const auto again = seen.find(found->second); again != seen.end())
            return refuse(lineNumber, "[" + protocol::excerpt(section) + "] " + key + " is given again (first on line " +
                                          std::to_string(again->second) + ")");
        seen[found->second] = lineNumber;
        if (!found->second->take(setup, value))
            return refuse(lineNumber, "[" + protocol::excerpt(section) + "] " + key + " cannot be " + protocol::quotedExcerpt(value) + ": it must be " +
                                          found->second->expects);
    }
    // Only the first missing key in table order is reported, and it has no line number because it
    // has no line.
    for (const Field& f : fields())
        if (!seen.count(&f)) return {std::nullopt, "missing key " + f.key + " in [" + f.section + "]"};
    return {setup, {}};
}

std::optional<std::string> writeUnitSetupFile(const std::filesystem::path& path, const model::UnitSetup& setup) {
    const std::string text = unitSetupText(setup);
    return writeFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// readTextFile also accepts Shift-JIS, but only UTF-8 is taken here. Errors from readTextFile
// already carry the path; refusals made here are given the path in the same "PATH: REASON" form.
UnitSetupRead readUnitSetupFile(const std::filesystem::path& path) {
    const TextRead read = readTextFile(path, "a unit setup file");
    if (!read) return {std::nullopt, read.error};
    if (read.encoding != TextEncoding::Utf8) return {std::nullopt, path.string() + ": not UTF-8 text"};
    UnitSetupRead parsed = parseUnitSetup(*read.text);
    if (!parsed) parsed.error = path.string() + ": " + parsed.error;
    return parsed;
}

}  // namespace kq7::files
