// What a live change sends: the messages whose bytes differ from the last plan sent.
#include "model/plan_difference.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/transmit.h"
#include "patch_helpers.h"
#include "protocol/message.h"

namespace kq7::model {
namespace {

using test_support::Patch;

// The whole plan that a transmit would send for the patch as it stands now, in transmit order.
std::vector<PlannedMessage> planOf(Patch& p) { return p.send().messages; }

// Joins each message's second and third address bytes into one number, so a2 0x02 with a3 0x5C
// gives 0x025C.
std::vector<std::uint16_t> addressesOf(const std::vector<PlannedMessage>& messages) {
    std::vector<std::uint16_t> out;
    for (const auto& m : messages) out.push_back(test_support::decode(m).at());
    return out;
}

// The baseline that every case starts from: algorithm 0 with three master bars set to known
// values, so a case's change is the only difference.
Patch guitarMulti1() {
    Patch p(0);
    p.set("Master_Level_Bar", -80).set("Master_BPM_Bar", 120).set("Master_FV_Bar", -100);
    return p;
}

TEST(PlanDifference, SendsTheMessagesWhoseBytesChangedInPlanOrder) {
    struct Case {
        const char* what;
        std::function<void(Patch&)> change;
        std::vector<std::uint16_t> expected;
    };
    // Each case applies its change to a fresh baseline and lists the addresses planDifference must
    // return. The expected order is the plan's order, not the order of the set calls.
    const std::vector<Case> cases{
        {"nothing changed", [](Patch&) {}, {}},
        {"one bar", [](Patch& p) { p.set("Master_Level_Bar", -70); }, {0x025C}},
        {"two bars, sent in map order whatever order they changed in",
         [](Patch& p) { p.set("Master_FV_Bar", -90).set("Master_BPM_Bar", 121); },
         {0x0260, 0x0262}},
        // Turning the MOD block on enables its type, position and the type's parameters.
        {"a block switched on",
         [](Patch& p) {
             p.set("Mod_RadioGroup", 1).set("EffectType_Select_4", 7).set("MOD_Position", 4);
             p.set("MOD_VB_Rate_Bar", -33).set("MOD_VB_Depth_Bar", -44).set("MOD_VB_Trigger", 1);
             p.set("MOD_VB_RiseTime_Bar", -55);
         },
         {0x017C, 0x017E, 0x0200, 0x0204, 0x0206, 0x0208, 0x020A}},
    };
    // before comes from the untouched baseline, so only this case's change can make the plans
    // differ.
    for (const Case& c : cases) {
        Patch p = guitarMulti1();
        const auto before = planOf(p);
        c.change(p);
        const auto changed = planDifference(before, planOf(p));
        EXPECT_EQ(addressesOf(changed), c.expected) << c.what;
        // Each one is the very message a whole transmit sends now.
        const auto now = planOf(p);
        // Each message returned must be found byte for byte in the new plan, so the difference
        // hands back the messages as planned now.
        for (const auto& m : changed) EXPECT_NE(std::ranges::find(now, m), now.end()) << c.what;
    }
}

TEST(PlanDifference, ABlockSwitchedOffSendsOnlyItsSwitch) {
    Patch p = guitarMulti1();
    p.set("Mod_RadioGroup", 1).set("EffectType_Select_4", 7).set("MOD_VB_Rate_Bar", -33);
    const auto on = planOf(p);
    // Only the switch differs. The rows that leave the plan when the block goes off are not
    // reported, because a message no longer planned produces nothing.
    p.set("Mod_RadioGroup", 0);
    EXPECT_EQ(addressesOf(planDifference(on, planOf(p))), std::vector<std::uint16_t>{0x017C});
    // Back on with the same values: the rows it enables are sent again, the unit may not
    // hold them any more.
    const auto off = planOf(p);
    p.set("Mod_RadioGroup", 1);
    const auto again = addressesOf(planDifference(off, planOf(p)));
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), 0x017C);
    // More than two addresses come back with the switch first, so the rows the block enables count
    // as new against the off plan.
    EXPECT_GT(again.size(), 2u);
}

TEST(PlanDifference, KeysMessagesByAddressAndOrder) {
    // Builds a parameter message in the patch area at a2 and a3, in form 2 unless another form is
    // passed.
    const auto at = [](std::uint8_t a2, std::uint8_t a3, int value, int form = protocol::kForm2) {
        return protocol::parameterMessage({protocol::kPatchArea, a2, a3}, value, form);
    };
    // A message outside the parameter-message layout, used to show that such messages are compared
    // by their bytes alone. typedChanged differs from it in one value byte.
    const PlannedMessage typed{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
    PlannedMessage typedChanged = typed;
    typedChanged[9] = 0x42;
    struct Case {
        const char* what;
        std::vector<PlannedMessage> sent, now, expected;
    };
    // The cases set out the matching rule. A message is keyed by its address and its position
    // among the messages at that address. An algorithm type message is dropped whether or not it
    // changed. A change of form at the same address counts as a change. Messages found only in the
    // old plan produce nothing.
    const std::vector<Case> cases{
        {"the algorithm type is never sent again", {}, {algorithmTypeMessage(3), at(1, 0x24, 1)}, {at(1, 0x24, 1)}},
        {"a changed algorithm type neither", {algorithmTypeMessage(0)}, {algorithmTypeMessage(3)}, {}},
        {"a message at a new address", {at(1, 0x24, 1)}, {at(1, 0x24, 1), at(1, 0x30, 0)}, {at(1, 0x30, 0)}},
        {"a value of another size at the same address", {at(2, 0x5C, 80)}, {at(2, 0x5C, 80, protocol::kForm4)},
         {at(2, 0x5C, 80, protocol::kForm4)}},
        {"the second of two messages at one address",
         {at(1, 0x24, 1), at(1, 0x24, 2)},
         {at(1, 0x24, 1), at(1, 0x24, 3)},
         {at(1, 0x24, 3)}},
        {"a message that is not a parameter message, unchanged", {typed}, {typed}, {}},
        {"a message that is not a parameter message, changed", {typed}, {typedChanged}, {typedChanged}},
        {"a message no longer planned needs nothing", {at(1, 0x24, 1), at(1, 0x30, 0)}, {at(1, 0x24, 1)}, {}},
    };
    // Each result is compared as a whole list, so both order and exact bytes count.
    for (const Case& c : cases) EXPECT_EQ(planDifference(c.sent, c.now), c.expected) << c.what;
}

}  // namespace
}  // namespace kq7::model
