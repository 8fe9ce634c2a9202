// Decoded messages in the words of the editor windows: the tab and caption of the
// control a message sets, and its value as the window shows it.
#include "forms/control_texts.h"

#include <gtest/gtest.h>

#include "model/decoder.h"
#include "model/transmit.h"
#include "protocol/message.h"

namespace kq7::forms {
namespace {

TEST(WindowControlTexts, AGuitarMulti1StreamReadsAsItsWindowShowsIt) {
    struct Case {
        std::uint8_t a2, a3;
        std::int32_t value;
        const char* meaning;
    };
    const std::vector<Case> cases{
        {0x01, 0x24, 1, "COMPRESSRO/LIMITER, EFFECT ON/OFF (Comp_Limi_RadioGroup): ON"},
        {0x01, 0x28, 70, "COMPRESSRO/LIMITER, SUSTAIN (Sustain_Threshold_Bar): 70"},
        {0x01, 0x30, 1, "WAH, EFFECT ON/OFF (WAH_RadioGroup): ON"},
        {0x01, 0x32, 1, "WAH, EFFECT TYPE (EffectType_Select_2): AUTO WAH"},
        {0x01, 0x3E, 104, "WAH, RATE -> BPM (WAH_Auto_Wah_BPM): BPM 2.0"},
        {0x01, 0x64, 3, "4BAND EQ, LO-MD F (EQ_Lo_Md_F_ComBox): 200 Hz"},
        {0x01, 0x5E, 8, "PREAMP/SP.SIM, AMP POSITION (AMP_Position): 9"},
        {0x02, 0x60, 120, "MASTER, BPM (Master_BPM_Bar): 120"},
    };
    const WindowControlTexts texts;
    model::Decoder decoder(model::kNoAlgorithm, &texts);
    EXPECT_EQ(decoder.decode(model::algorithmTypeMessage(0)).meaning, "algorithm: GUITAR MULTI 1");
    for (const Case& c : cases)
        EXPECT_EQ(decoder.decode(protocol::parameterMessage({0x20, c.a2, c.a3}, c.value, 2)).meaning, c.meaning);

    // A window or a control without a table says nothing, and the decoder shows the raw value.
    EXPECT_FALSE(texts.text("TGuitarMulti1Form", "No_Such_Bar", 0).has_value());
    EXPECT_FALSE(texts.text("TNoSuchForm", "Sustain_Threshold_Bar", 0).has_value());
}

}  // namespace
}  // namespace kq7::forms
