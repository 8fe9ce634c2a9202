/*
 * Flattens a window table into its parameter controls in tab order, each tagged with its tab and,
 * for group-box controls, its box. On/off groups and type combos get rows built on the spot: a
 * two-column OFF/ON radio, and a combo over the tab's type list. The name-to-kind map is built
 * from that flattened list.
 */
#include "forms/control_table.h"

namespace kq7::forms {

std::vector<TableControl> tableControls(const WindowTable& table) {
    std::vector<TableControl> out;
    for (const auto& tab : table.tabs) {
        if (!tab.onOff.empty())
            out.push_back({&tab, {.name = tab.onOff, .caption = "EFFECT ON/OFF", .kind = Kind::Radio,
                                  .items = lists::kOffOn, .columns = 2}});
        if (!tab.typeCombo.empty())
            out.push_back({&tab, {.name = tab.typeCombo, .caption = "EFFECT TYPE :", .kind = Kind::Combo,
                                  .items = tab.types}});
        // Header controls are pushed without a box, so their box pointer stays null.
        for (const auto& c : tab.header) out.push_back({&tab, c});
        for (const auto& box : tab.boxes)
            for (const auto& c : box.controls) out.push_back({&tab, c, &box});
    }
    return out;
}

std::map<std::string_view, Kind> parameterKinds(const WindowTable& table) {
    std::map<std::string_view, Kind> kinds;
    // A name that occurs more than once is overwritten, so the map holds the kind of its last
    // occurrence.
    for (const auto& c : tableControls(table)) kinds[c.row.name] = c.row.kind;
    return kinds;
}

}  // namespace kq7::forms
