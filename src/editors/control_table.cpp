/*
 * Maps each control name of a window table to its kind: on/off names become radio groups, type
 * names become combos, and a name met twice keeps the kind seen last.
 */
#include "editors/control_table.h"

namespace kq7::editors {

std::map<std::string_view, Kind> parameterKinds(const WindowTable& table) {
    std::map<std::string_view, Kind> kinds;
    for (const auto& tab : table.tabs) {
        if (!tab.onOff.empty()) kinds[tab.onOff] = Kind::Radio;
        if (!tab.typeCombo.empty()) kinds[tab.typeCombo] = Kind::Combo;
        for (const auto& c : tab.header) kinds[c.name] = c.kind;
        for (const auto& box : tab.boxes)
            for (const auto& c : box.controls) kinds[c.name] = c.kind;
    }
    return kinds;
}

}  // namespace kq7::editors
