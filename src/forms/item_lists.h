/*
 * Constant item lists for combo boxes and radio groups, referenced from Control::items and
 * Tab::types as spans. A combo's or radio's def is an index into its list, and a tab's type index
 * selects the group box whose variant matches it. Reordering, inserting or removing items
 * therefore changes which item an index names.
 */
#pragma once
// Item lists that several editor windows share.

#include <span>
#include <string_view>

namespace kq7::forms::lists {

using Item = std::string_view;

// Runs from "BPM 4.0" down to "BPM 1/4".
inline constexpr Item kRateNotes[] = {
    "BPM 4.0", "BPM 3.0", "BPM 8/3", "BPM 2.0", "BPM 1.5", "BPM 4/3", "BPM 1.0",
    "BPM 3/4", "BPM 2/3", "BPM 1/2", "BPM 3/8", "BPM 1/3", "BPM 1/4",
};
// Holds the same thirteen texts as kRateNotes in reverse, so item i here equals item 12 - i there.
inline constexpr Item kDelayNotes[] = {
    "BPM 1/4", "BPM 1/3", "BPM 3/8", "BPM 1/2", "BPM 2/3", "BPM 3/4", "BPM 1.0",
    "BPM 4/3", "BPM 1.5", "BPM 2.0", "BPM 8/3", "BPM 3.0", "BPM 4.0",
};
// kXover views the first 17 items of this list, so changing their order or count changes the
// crossover list too.
inline constexpr Item kEqFrequencies[] = {
    "100 Hz",  "125 Hz",  "160 Hz",  "200 Hz",  "250 Hz",  "315 Hz",   "400 Hz",
    "500 Hz",  "630 Hz",  "800 Hz",  "1000 Hz", "1250 Hz", "1600 Hz",  "2000 Hz",
    "2500 Hz", "3150 Hz", "4000 Hz", "5000 Hz", "6300 Hz", "8000 Hz",  "10000 Hz",
};
// Six Q values, doubling from 0.5 to 16.
inline constexpr Item kQ[] = {"0.5", "1", "2", "4", "8", "16"};
// Ten items, with "FLAT" last at index 9.
inline constexpr Item kHighCut[] = {
    "700 Hz", "1000 Hz", "1400 Hz", "2000 Hz", "3000 Hz",
    "4000 Hz", "6000 Hz", "8000 Hz", "11000 Hz", "FLAT",
};
inline constexpr Item kLowCut[] = {
    "55 Hz", "110 Hz", "165 Hz", "220 Hz", "280 Hz", "340 Hz", "400 Hz", "500 Hz", "630 Hz", "800 Hz",
};
// kLowCut with "FLAT" placed first, so each frequency sits one index later than in kLowCut.
inline constexpr Item kLowCutWithFlat[] = {
    "FLAT", "55 Hz", "110 Hz", "165 Hz", "220 Hz", "280 Hz",
    "340 Hz", "400 Hz", "500 Hz", "630 Hz", "800 Hz",
};
// "CENTER" sits at index 0, so index n from 1 to 10 is n cm.
inline constexpr Item kMicDistances[] = {
    "CENTER", "1 cm", "2 cm", "3 cm", "4 cm", "5 cm", "6 cm", "7 cm", "8 cm", "9 cm", "10 cm",
};
// Used for every tab's on/off group: index 0 is OFF and 1 is ON.
inline constexpr Item kOffOn[] = {"OFF", "ON"};
// Places of a movable block in the chain of nine.
inline constexpr Item kChainPlaces[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

// In these type lists, the selected index is the number a variant group box's variant field
// matches.
inline constexpr Item kCompLimiTypes[] = {"COMPRESSOR", "LIMITER"};
inline constexpr Item kWahTypes[] = {"PEDAL WAH", "AUTO WAH"};
inline constexpr Item kAmpModels[] = {
    "JC-120",      "CLEAN TWIN", "CRUNCH",     "MATCH DRIVE", "VO DRIVE",   "BULUS",
    "BG LEAD",     "MS1959(Ⅰ)",  "MS1959(Ⅱ)",  "MS1959(Ⅰ+Ⅱ)", "SLDN LEAD",  "METAL 5150",
    "METAL DRIVE", "AC.GUITAR",  "OD-1",       "OD-2 TURBO",  "DISTORTION", "FUZZ",
};
inline constexpr Item kLpfBpf[] = {"LPF", "BPF"};
inline constexpr Item kDownUp[] = {"DOWN", "UP"};
inline constexpr Item kGain[] = {"LOW", "MID", "HIGH"};
inline constexpr Item kPhaserTypes[] = {"4STAGE", "8STAGE", "12STAGE", "BI-PHASE"};
// Twenty patterns; index i shows P(i + 1).
inline constexpr Item kSlicerPatterns[] = {
    "P1",  "P2",  "P3",  "P4",  "P5",  "P6",  "P7",  "P8",  "P9",  "P10",
    "P11", "P12", "P13", "P14", "P15", "P16", "P17", "P18", "P19", "P20",
};
inline constexpr Item kDelayTypes[] = {"SINGLE", "TAP"};
inline constexpr Item kChorusModes[] = {"MONO", "ST."};
inline constexpr Item kReverbTypes[] = {"ROOM 1", "ROOM 2", "HALL 1", "HALL 2", "PLATE"};
inline constexpr Item kTremoloPan[] = {"TREMOLO", "PAN"};
// The large reverb block's damping and filter lists.
inline constexpr Item kLowDampFrequencies[] = {
    "55",  "110", "165",  "220",  "280",  "340",  "400",  "500",  "630",
    "800", "1000", "1250", "1600", "2000", "2500", "3150", "4000",
};
// -36 to -12 in steps of 1, then to 0 in steps of 0.5; the unit's list reads ".-24.0".
inline constexpr Item kDampGains[] = {
    "-36.0", "-35.0", "-34.0", "-33.0", "-32.0", "-31.0", "-30.0", "-29.0", "-28.0", "-27.0",
    "-26.0", "-25.0", ".-24.0", "-23.0", "-22.0", "-21.0", "-20.0", "-19.0", "-18.0", "-17.0",
    "-16.0", "-15.0", "-14.0", "-13.0", "-12.0", "-11.5", "-11.0", "-10.5", "-10.0", "-9.5",
    "-9.0",  "-8.5",  "-8.0",  "-7.5",  "-7.0",  "-6.5",  "-6.0",  "-5.5",  "-5.0",  "-4.5",
    "-4.0",  "-3.5",  "-3.0",  "-2.5",  "-2.0",  "-1.5",  "-1.0",  "-0.5",  "0.0",
};
// 17 items from 4000 to 20000 in steps of 1000, the same count as kLowDampFrequencies.
inline constexpr Item kHighDampFrequencies[] = {
    "4000",  "5000",  "6000",  "7000",  "8000",  "9000",  "10000", "11000", "12000",
    "13000", "14000", "15000", "16000", "17000", "18000", "19000", "20000",
};
// 34 items: 200 to 2000 in steps of 100, 3000 to 14000 in steps of 1000, then 16000, 18000 and
// 20000.
inline constexpr Item kHighCutFilter[] = {
    "200",   "300",   "400",   "500",   "600",   "700",   "800",   "900",   "1000",  "1100",
    "1200",  "1300",  "1400",  "1500",  "1600",  "1700",  "1800",  "1900",  "2000",  "3000",
    "4000",  "5000",  "6000",  "7000",  "8000",  "9000",  "10000", "11000", "12000", "13000",
    "14000", "16000", "18000", "20000",
};
inline constexpr Item kRoomHall[] = {"ROOM", "HALL"};
inline constexpr Item kSyncInvert[] = {"SYNC", "INVERT"};
inline constexpr Item kSingle3Tap[] = {"SINGLE", "3TAP"};
// 2x2 CHORUS crossover: "100 Hz" to "4000 Hz".
inline constexpr std::span<const Item> kXover = std::span<const Item>(kEqFrequencies).first(17);
// Enhancer and de-esser frequencies.
inline constexpr Item kKhzFrequencies[] = {
    "1.00 kHz", "1.25 kHz", "1.60 kHz", "2.00 kHz", "2.50 kHz",  "3.15 kHz",
    "4.00 kHz", "5.00 kHz", "6.30 kHz", "8.00 kHz", "10.00 kHz",
};
// Four ratios; index 3 is "100 : 1".
inline constexpr Item kCompRatios[] = {"1.5 : 1", "2 : 1", "4 : 1", "100 : 1"};

}  // namespace kq7::forms::lists
