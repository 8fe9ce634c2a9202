/*
 * Collects every table the registry macro names into one vector, sorted by algorithm type and
 * built once on first use. windowTable scans that vector and returns the first table whose type
 * matches.
 */
#include "forms/windows.h"

#include <algorithm>
#include <vector>

namespace kq7::forms {

std::span<const WindowTable* const> windowTables() {
    static const std::vector<const WindowTable*> tables = [] {
        std::vector<const WindowTable*> all{
#define KQ7_TABLE_ENTRY(table) &table(),
            KQ7_EDITOR_WINDOWS(KQ7_TABLE_ENTRY)
#undef KQ7_TABLE_ENTRY
        };
        // A stable sort keeps registry order among tables that share a type, so windowTable
        // returns the one listed first.
        std::stable_sort(all.begin(), all.end(), [](const WindowTable* a, const WindowTable* b) {
            return a->algorithmType < b->algorithmType;
        });
        return all;
    }();
    return tables;
}

const WindowTable* windowTable(int algorithmType) {
    for (const WindowTable* t : windowTables())
        if (t->algorithmType == algorithmType) return t;
    return nullptr;
}

}  // namespace kq7::forms
