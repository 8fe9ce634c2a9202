/*
 * Pins down the algorithm table and the lookups built on it. One test walks every row in order and
 * checks its invariants: the row's type equals its index, list and window names are unique, window
 * names begin with T and end in Form, and the first store slot range starts at 0 and ends below
 * 256. It also checks that a second range, starting at slot 256, exists only for types 32 and up.
 * The other tests fix the texts a user sees for sample types, show that numbers outside the table
 * give nothing and empty text, and pin the last slot of several ranges.
 */
#include "model/algorithms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kq7::model {
namespace {

TEST(AlgorithmTable, RowsAreInTypeOrderWithUniqueNamesAndWindows) {
    std::set<std::string_view> names, windows;
    for (int t = 0; t < kAlgorithmCount; ++t) {
        const auto& a = algorithms()[static_cast<std::size_t>(t)];
        EXPECT_EQ(a.type, t);
        // insert's second member is false for a repeat, so a duplicate name or window fails here
        // and the streamed text names it.
        EXPECT_TRUE(names.insert(a.listName).second) << a.listName;
        EXPECT_TRUE(windows.insert(a.window).second) << a.window;
        EXPECT_EQ(a.window.front(), 'T');
        EXPECT_TRUE(a.window.ends_with("Form")) << a.window;
        EXPECT_EQ(a.first.first, 0) << a.listName;
        EXPECT_LT(a.first.last, 256);
        // Only the four dual algorithms use the second store half.
        EXPECT_EQ(!a.second.empty(), t >= 32) << a.listName;
        // The second range continues straight after the first half of the store, at slot 256.
        if (!a.second.empty()) {
            EXPECT_EQ(a.second.first, 256);
        }
    }
}

// The list entry is the type plus one, a dot and padding, so names start at the same column for
// one- and two-digit numbers ("1.  ", "10. "). nameText is checked verbatim and may be spelled
// differently from the list name.
TEST(AlgorithmTable, TextsAsShownToTheUser) {
    struct Case {
        int type;
        const char* list;
        const char* label;
        const char* nameText;
        const char* window;
    };
    const Case cases[] = {
        {0, "1.  GUITAR MULTI 1", "AlgorithmType : GUITAR MULTI 1", "GUITAR MULTI 1", "TGuitarMulti1Form"},
        {8, "9.  VOICE TRANSFORMER", "AlgorithmType : VOICE TRANSFORMER", "VoiceTRANSFORM", "TVoiceTransformForm"},
        {9, "10. ISOLATOR", "AlgorithmType : ISOLATOR", "ISOLATOR", "TIsolatorForm"},
        {13, "14. GATE REVERB", "AlgorithmType : GATE REVERB", "GATE REBERB", "TGateReverbForm"},
        {20, "21. MULTI TAP DELAY", "AlgorithmType : MULTI TAP DELAY", "MultiTAP DELAY", "TMultiTapDelayForm"},
        {32, "33. REVERB REVERB", "AlgorithmType : REVERB REVERB", "REVERB+REVERB", "TReverbReverbForm"},
        {35, "36. DELAY CHORUS", "AlgorithmType : DELAY CHORUS", "DELAY+CHORUS", "TDelayChorusForm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(algorithmListEntry(c.type), c.list);
        EXPECT_EQ(algorithmLabel(c.type), c.label);
        EXPECT_EQ(algorithm(c.type)->nameText, c.nameText);
        EXPECT_EQ(algorithm(c.type)->window, c.window);
    }
}

// kNoAlgorithm, the first number past type 35, a larger one and a negative one all give no row and
// empty texts rather than failing.
TEST(AlgorithmTable, NumbersOutsideTheTableSelectNothing) {
    for (int t : {kNoAlgorithm, 36, 40, -100}) {
        EXPECT_FALSE(algorithm(t).has_value()) << t;
        EXPECT_EQ(algorithmListEntry(t), "");
        EXPECT_EQ(algorithmLabel(t), "");
    }
}

TEST(AlgorithmTable, StoreSlotRangesOfTheDualAlgorithms) {
    // Type 32's second range 256..275 holds 20 slots, and type 35's 256..265 holds 10, beside its
    // first range 0..150.
    EXPECT_EQ(algorithm(0)->first.last, 188);
    EXPECT_EQ(algorithm(29)->first.last, 212);
    EXPECT_EQ(algorithm(32)->second.last, 275);
    EXPECT_EQ(algorithm(35)->second.last, 265);
    EXPECT_EQ(algorithm(35)->first.last, 150);
}

}  // namespace
}  // namespace kq7::model
