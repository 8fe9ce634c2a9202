/*
 * Answers caption and value-text queries for the decoder from one map that is built on first use.
 * The map holds every control of every registered window, keyed by window class and control name.
 * Each entry keeps the control's row and a caption made of the tab's caption, a comma and the
 * control's own caption. text() finds the entry and formats the raw value with shownText, or
 * returns nothing for an unknown window or control.
 */
#include "forms/control_texts.h"

#include <map>
#include <utility>

#include "forms/patch_values.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {

struct Entry {
    Control row;
    std::string caption;
};

// Every parameter control of every registered window, by window class and control name.
const std::map<std::pair<std::string_view, std::string_view>, Entry>& entries() {
    // The function-local static builds the map once; every later call returns that same map.
    static const auto all = [] {
        std::map<std::pair<std::string_view, std::string_view>, Entry> out;
        for (const WindowTable* table : windowTables()) {
            const auto controls = tableControls(*table);
            for (const TableControl& c : controls) {
                std::string caption = shownCaption(c.tab->caption);
                std::string own = captionOf(controls, c);
                while (!own.empty() && (own.back() == ' ' || own.back() == ':')) own.pop_back();  // "EFFECT TYPE :"
                // A control with no caption of its own keeps only the tab's caption.
                if (!own.empty()) caption += ", " + own;
                // try_emplace keeps the first entry for a repeated window and name pair, so later
                // duplicates are dropped.
                out.try_emplace({table->className, c.row.name}, Entry{c.row, std::move(caption)});
            }
        }
        return out;
    }();
    return all;
}

}  // namespace

std::optional<model::ControlText> WindowControlTexts::text(std::string_view window, std::string_view control,
                                                           std::int32_t raw) const {
    const auto& all = entries();
    const auto it = all.find({window, control});
    if (it == all.end()) return std::nullopt;
    return model::ControlText{it->second.caption, shownText(it->second.row, raw)};
}

}  // namespace kq7::forms
