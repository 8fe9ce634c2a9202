// The unit setup file: every setting as the windows show it, read back exactly, and a
// file that a window could not show refused with its line and the reason.
#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <unistd.h>

#include "files/unit_setup_file.h"

namespace kq7::files {
namespace {

// Builds a setup in which every section differs from the default, several values at the ends of
// their ranges, so the written text and the exact read-back are tested away from the defaults.
model::UnitSetup changedSetup() {
    model::UnitSetup s;
    s.tuner = {.pitch = 10, .mute = false, .level = 64};
    s.effectsOff.mode = 0;
    s.contrast.contrast = 16;
    // The number shown is 1 − position: 0 shows as 1, −1 as 2, −50 as 51, −99 as 100, as the
    // checks below expect.
    s.numberUpDown.positions = {0, -1, -50, -100, -100, -99, 0, -7};
    s.control = {.control1 = 4, .control2 = 2};
    s.assignHold.hold = 1;
    s.userScale.items[0] = 48;   // scale 1 C two octaves up
    s.userScale.items[19] = 47;  // scale 2 G: "↑#F"
    s.userScale.items[59] = 0;
    // The checks below compare these against the numbers the windows show, not the stored ones:
    // outputLevel −100 must appear as OutLevel=200 and nsThreshold 20 as -20.
    s.globalSound = {.outputLevel = -100, .nsThreshold = 20, .reverbLevel = -1, .outputSelect = 4, .bpm = 40,
                     .bpmFromMidi = false, .directMix = 1};
    // Channel 15 is shown one-based as Channel=16.
    s.midi.channel = 15;
    s.midi.omni = 1;
    // Map keys count from 1, so index 8 appears as Map9 and index 127 as Map128; bank 3 with patch
    // 100 shows as UB 101.
    s.midi.banks[8] = 3;
    s.midi.patches[8] = 100;
    s.midi.banks[127] = 2;
    return s;
}

TEST(UnitSetupFile, ShowsWhatTheWindowsShowAndReadsItBackExactly) {
    const model::UnitSetup untouched;
    const std::string text = unitSetupText(untouched);
    // Several parts span a section header and its first keys, so they also check the order of the
    // lines.
    for (const char* part : {"# KQ-7 unit setup\n", "[Tuner]\nPitch=440Hz\nLevel=Mute\n", "[EffectsOff]\nMode=DIRECT\n",
                             "[Contrast]\nContrast=1\n", "MinPA=1\n", "MaxUB=1\n", "Control1=EFFECTS ON/OFF\n",
                             "[AssignHold]\nHold=OFF\n", "[UserScale1]\nC=C\nC#=C#\n", "[UserScale5]\n", "B=B\n",
                             "OutLevel=0\nNsThreshold=0\nReverbLevel=0\nOutputSelect=GUITAR AMP(COMBO)\nBpm=40\nDirectMix=OFF\n",
                             "[Midi]\nChannel=1\nOmni=OFF\nMap1=PA 1\n", "Map128=PA 1\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part;

    const model::UnitSetup changed = changedSetup();
    const std::string changedText = unitSetupText(changed);
    for (const char* part : {"Pitch=445Hz\nLevel=64\n", "Mode=MUTE\n", "Contrast=16\n", "MinPB=2\n", "MinUA=51\n",
                             "MinUB=101\n", "MaxPB=100\n", "Control1=ASSIGNABLE\nControl2=NUMBER DOWN\n", "Hold=ON\n",
                             "[UserScale1]\nC=↑↑C\n", "[UserScale2]", "G=↑#F\n", "OutLevel=200\n", "NsThreshold=-20\n",
                             "ReverbLevel=2\n", "OutputSelect=LINE\n", "Bpm=250\n", "DirectMix=Patch\n", "Channel=16\n",
                             "Omni=ON\n", "Map9=UB 101\n", "Map128=UA 1\n"})
        EXPECT_NE(changedText.find(part), std::string::npos) << part;

    // Both setups must parse back equal to the setup that produced the text.
    for (const model::UnitSetup& s : {untouched, changed}) {
        const UnitSetupRead read = parseUnitSetup(unitSetupText(s));
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(*read.setup, s);
    }
    model::UnitSetup fromMidi;
    // With bpmFromMidi set, Bpm=MIDI is written in place of a number, and it must read back too.
    fromMidi.globalSound.bpmFromMidi = true;
    EXPECT_NE(unitSetupText(fromMidi).find("Bpm=MIDI\n"), std::string::npos);
    EXPECT_EQ(*parseUnitSetup(unitSetupText(fromMidi)).setup, fromMidi);
}

TEST(UnitSetupFile, AFileAWindowCouldNotShowIsRefusedWithItsLineAndReason) {
    const std::string good = unitSetupText(changedSetup());
    // Replaces only the first match; a pattern that is not found fails the test instead of quietly
    // testing the good text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // One-based line number of the first line holding part: the newlines before it, plus one.
    auto lineOf = [&](const std::string& part) {
        return 1 + static_cast<int>(std::count(good.begin(), good.begin() + static_cast<long>(good.find(part)), '\n'));
    };
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // Each expected message need only appear inside the error; a renamed section shows up as its
    // first key being unknown there.
    const Case cases[] = {
        {"unknown key", replaced("Hold=ON\n", "Hold=ON\nHolds=ON\n"),
         "line " + std::to_string(lineOf("Hold=ON") + 1) + ": unknown key 'Holds' in [AssignHold]"},
        {"unknown section", replaced("[AssignHold]", "[Assign]"),
         "line " + std::to_string(lineOf("Hold=ON")) + ": unknown key 'Hold' in [Assign]"},
        {"repeated key", replaced("Contrast=16\n", "Contrast=16\nContrast=15\n"),
         "line " + std::to_string(lineOf("Contrast=16") + 1) + ": [Contrast] Contrast is given again (first on line " +
             std::to_string(lineOf("Contrast=16")) + ")"},
        {"missing key", replaced("Map77=PA 1\n", ""), "missing key Map77 in [Midi]"},
        {"odd output level", replaced("OutLevel=200", "OutLevel=199"),
         "line " + std::to_string(lineOf("OutLevel=")) +
             ": [GlobalSound] OutLevel cannot be '199': it must be a whole number from 0 to 200 in steps of 2"},
        {"contrast 17", replaced("Contrast=16", "Contrast=17"), "[Contrast] Contrast cannot be '17'"},
        {"tempo 251", replaced("Bpm=250", "Bpm=251"), "[GlobalSound] Bpm cannot be '251'"},
        {"F# spelled upwards in the list of C", replaced("C=↑↑C", "C=↑#F"), "[UserScale1] C cannot be '↑#F'"},
        {"unknown bank", replaced("Map9=UB 101", "Map9=UC 101"), "[Midi] Map9 cannot be 'UC 101'"},
        {"patch 102", replaced("Map9=UB 101", "Map9=UB 102"), "[Midi] Map9 cannot be 'UB 102'"},
        {"pitch in lower case", replaced("Pitch=445Hz", "Pitch=445hz"), "[Tuner] Pitch cannot be '445hz'"},
        {"a line without =", replaced("Hold=ON", "Hold ON"), "expected key=value, not 'Hold ON'"},
        // Outside text is quoted short and never reaches a terminal raw.
        {"a line of a mebibyte", replaced("Hold=ON", std::string(1 << 20, 'x')),
         "expected key=value, not '" + std::string(80, 'x') + "…'"},
        {"a value of a mebibyte", replaced("Hold=ON", "Hold=" + std::string(1 << 20, 'O')),
         "[AssignHold] Hold cannot be '" + std::string(80, 'O') + "…': it must be"},
        {"escape sequences", replaced("Hold=ON", "Hold=\x1b[2J\x1b]0;owned\x07"),
         "Hold cannot be '\\x1b[2J\\x1b]0;owned\\x07'"},
        {"a section name of a mebibyte", replaced("[AssignHold]", "[" + std::string(1 << 20, 'S') + "]"),
         "unknown key 'Hold' in [" + std::string(80, 'S') + "…]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitSetupRead read = parseUnitSetup(c.text);
        EXPECT_FALSE(read);
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error.substr(0, 300);
        // Even mebibyte inputs must give errors under 300 bytes.
        EXPECT_LT(read.error.size(), 300u);
        // No raw escape byte may reach the message; escapes are shown as \x1b text instead.
        EXPECT_EQ(read.error.find('\x1b'), std::string::npos);
    }
    // Comments, blank lines, blanks around = and Windows line ends are fine.
    std::string relaxed = replaced("Hold=ON\n", "; hold the assign\nHold = ON\r\n\n");
    // The error is printed only if the relaxed text is refused.
    EXPECT_TRUE(parseUnitSetup(relaxed)) << parseUnitSetup(relaxed).error;
}

TEST(UnitSetupFile, WrittenAndReadAsAFile) {
    // The process id in the name keeps runs in parallel from sharing one file.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("kq7_setup_" + std::to_string(::getpid()) + ".kq7setup");
    ASSERT_FALSE(writeUnitSetupFile(file, changedSetup()).has_value());
    const UnitSetupRead read = readUnitSetupFile(file);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.setup, changedSetup());
    // A file too large is refused as what it was taken for.
    {
        // Just over 1 MiB of comment characters, so only the size check can refuse it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string((1 << 20) + 1, '#');
        const UnitSetupRead large = readUnitSetupFile(file);
        ASSERT_FALSE(large);
        EXPECT_NE(large.error.find("is larger than 1 MiB; this is not a unit setup file"), std::string::npos)
            << large.error;
    }
    std::filesystem::remove(file);
    // Once the file is removed, reading it fails.
    EXPECT_FALSE(readUnitSetupFile(file));
}

}  // namespace
}  // namespace kq7::files
