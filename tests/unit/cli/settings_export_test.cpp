// kq7-tool export with user-scale (.KQU) and MIDI map (.KQM) files: the messages of the
// window confirmed with the file's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "cli/commands.h"
#include "files/record_file.h"
#include "files/unit_setup_file.h"
#include "protocol/message.h"
#include "run_tool.h"

namespace kq7::cli {
namespace {

namespace fs = std::filesystem;
using testing::runTool;

// Prints one message as upper-case hex bytes separated by blanks, ending in a newline.
std::string hexLine(const std::vector<std::uint8_t>& m) {
    std::string text;
    for (std::size_t i = 0; i < m.size(); ++i) {
        char b[4];
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", m[i]);
        text += b;
    }
    return text + '\n';
}

// Each test works in its own folder under the gtest temp directory. write saves a store as a
// record with head 0 and returns the path.
class ToolSettingsExport : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) / ("kq7_settings_export_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const std::string& name, const model::ParameterStore& store) {
        const fs::path path = dir_ / name;
        EXPECT_FALSE(files::writeRecordFile(path, {.head = 0, .store = store}).has_value());
        return path.string();
    }
    fs::path dir_;
};

TEST_F(ToolSettingsExport, AUserScaleFileGivesSixtyMessagesAndAMidiMapFile258) {
    model::ParameterStore untouchedScale;
    for (int k = 0; k < 60; ++k) untouchedScale.set(k, 24);
    model::ParameterStore changedScale = untouchedScale;
    changedScale.set(46, 48);  // scale 4 A#
    model::ParameterStore map;
    map.set(0, 3);       // channel 4
    map.set(2 + 8, 2);   // entry 9 bank UA
    map.set(258 + 8, 100);  // entry 9 patch 101

    // Scale slot k goes to offset 0x24 + 2k, split into two 7-bit address bytes. For slot 46: 0x24
    // + 92 = 128, so the address is 08 01 00. Each value is sent with size 2.
    auto scaleLines = [](const model::ParameterStore& s) {
        std::string text;
        for (int k = 0; k < 60; ++k) {
            const int offset = 0x24 + 2 * k;
            text += hexLine(protocol::parameterMessage(
                {0x08, static_cast<std::uint8_t>(offset / 128), static_cast<std::uint8_t>(offset % 128)}, s.get(k), 2));
        }
        return text;
    };
    // The map starts with two messages at 08 01 34 and 08 01 38. Then come 256 messages at offset
    // 0x3C + 4k on address pages from 1 up. Entry 9's bank (slot 10) and patch (slot 266) appear
    // as k = 16 and k = 17. For k = 16, 0x3C + 64 = 0x7C gives 08 01 7C; for k = 17, 0x80 gives 08
    // 02 00.
    std::string mapLines = hexLine(protocol::parameterMessage({0x08, 0x01, 0x34}, 3, 4)) +
                           hexLine(protocol::parameterMessage({0x08, 0x01, 0x38}, 0, 4));
    for (int k = 0; k < 256; ++k) {
        const int offset = 0x3C + 4 * k;
        const int value = k == 16 ? 2 : k == 17 ? 100 : 0;
        mapLines += hexLine(protocol::parameterMessage(
            {0x08, static_cast<std::uint8_t>(1 + offset / 128), static_cast<std::uint8_t>(offset % 128)}, value, 4));
    }
    struct Case {
        const char* what;
        std::string file;
        std::string expected;
    };
    // The extension is matched without regard to case: .KQU, .kqu, .KQM and .Kqm all work.
    const Case cases[] = {
        {"untouched scales", write("plain.KQU", untouchedScale), scaleLines(untouchedScale)},
        {"lower-case extension", write("plain.kqu", untouchedScale), scaleLines(untouchedScale)},
        {"scale 4 A# at 08 01 00", write("high.KQU", changedScale), scaleLines(changedScale)},
        {"a map", write("map.KQM", map), mapLines},
        {"a map, mixed-case extension", write("map.Kqm", map), mapLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto o = runTool({"export", c.file});
        EXPECT_EQ(o.code, 0) << o.err;
        EXPECT_EQ(o.out, c.expected);
    }
    // This checks the bytes directly, not only through parameterMessage: the value 48 at 08 01 00
    // is expected as 03 00.
    EXPECT_NE(scaleLines(changedScale).find("F0 41 00 00 23 12 08 01 00 03 00"), std::string::npos);
}

TEST_F(ToolSettingsExport, AFileWithAValueTheWindowCannotShowIsRefused) {
    model::ParameterStore badScale;  // zeros: "↓↓" everywhere is fine, 49 is not
    badScale.set(7, 49);
    model::ParameterStore badMap;
    // Slot 129 is map slot 2 + 127.
    badMap.set(2 + 127, 4);
    for (const auto& [file, slot] :
         std::vector<std::pair<std::string, int>>{{write("bad.KQU", badScale), 7}, {write("bad.KQM", badMap), 129}}) {
        const auto o = runTool({"export", file});
        EXPECT_EQ(o.code, 1);
        EXPECT_EQ(o.out, "");
        // The refusal must name both the file, as "path: ", and the offending slot number.
        EXPECT_NE(o.err.find("slot " + std::to_string(slot)), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(file + ": "), std::string::npos) << "the refusal names the file: " << o.err;
    }
}

}  // namespace
}  // namespace kq7::cli

namespace kq7::cli {
namespace {

TEST(ToolSetupExport, AUnitSetupGivesEveryWindowsMessagesAndABadOneIsRefusedWithItsLine) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("kq7_setup_export_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    model::UnitSetup setup;
    setup.contrast.contrast = 12;
    setup.globalSound.bpmFromMidi = true;
    const std::string file = (dir / "gig.kq7setup").string();
    ASSERT_FALSE(files::writeUnitSetupFile(file, setup).has_value());

    const auto o = testing::runTool({"export", file});
    EXPECT_EQ(o.code, 0) << o.err;
    // tuner 2, effects off 1, contrast 1, NUMBER U/D 8, CONTROL 2, assign hold 1, scales 60, global 6, MIDI 258
    EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 2 + 1 + 1 + 8 + 2 + 1 + 60 + 6 + 258);
    // The output starts with the message at 08 00 00 carrying the value 5.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n') + 1), hexLine(protocol::parameterMessage({0x08, 0x00, 0x00}, 5, 4)));
    EXPECT_NE(o.out.find(hexLine(protocol::parameterMessage({0x08, 0x00, 0x08}, 11, 4))), std::string::npos);
    EXPECT_NE(o.out.find(hexLine(protocol::parameterMessage({0x08, 0x01, 0x2C}, 251, 4))), std::string::npos);

    const std::string bad = (dir / "bad.KQ7SETUP").string();
    {
        std::ofstream out(bad);
        // "Contrast=12" is 11 characters long, and it is replaced by "Contrast=0". Both calls
        // build the same text, so the position found in one copy is valid in the other.
        out << files::unitSetupText(setup).replace(files::unitSetupText(setup).find("Contrast=12"), 11, "Contrast=0");
    }
    const auto refused = testing::runTool({"export", bad});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.out, "");
    // The refusal names the section, the key and the rejected value, along with a line number.
    EXPECT_NE(refused.err.find("[Contrast] Contrast cannot be '0'"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("line "), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kq7::cli
