#pragma once
// Compile-time edits of a shared block, for windows whose block differs from the shared
// one in a few rows: a row replaced, rows left out, rows added, controls renamed. A name
// that is not in the block stops the build (a throw in a constant expression).

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "forms/control_table.h"

namespace kq7::forms {

template <std::size_t N>
using Block = std::array<Control, N>;

// Each of `rows` in place of the block's row of the same name.
template <std::size_t N>
constexpr Block<N> replaced(Block<N> block, std::initializer_list<Control> rows) {
    for (const Control& row : rows) {
        auto it = std::find_if(block.begin(), block.end(), [&](const Control& c) { return c.name == row.name; });
        if (it == block.end()) throw std::logic_error("replaced: no such control in the block");
        *it = row;
    }
    return block;
}

// The block without the rows of the K names.
template <std::size_t K, std::size_t N>
    requires(K <= N)
constexpr Block<N - K> without(const Block<N>& block, const std::string_view (&names)[K]) {
    Block<N - K> out{};
    std::size_t n = 0;
    for (const Control& c : block) {
        if (std::find(std::begin(names), std::end(names), c.name) != std::end(names)) continue;
        if (n == N - K) throw std::logic_error("without: a name is not in the block");
        out[n++] = c;
    }
    if (n != N - K) throw std::logic_error("without: a name is not in the block");
    return out;
}

// The rows of `a`, then those of `b`.
template <std::size_t N, std::size_t M>
constexpr Block<N + M> joined(const Block<N>& a, const Block<M>& b) {
    Block<N + M> out{};
    std::copy(a.begin(), a.end(), out.begin());
    std::copy(b.begin(), b.end(), out.begin() + N);
    return out;
}

// The block with its controls renamed, references between them (tempo sync, partner,
// value box) following. Every old name must be a control of the block.
template <std::size_t N, std::size_t K>
constexpr Block<N> renamed(Block<N> block, const std::pair<std::string_view, std::string_view> (&names)[K]) {
    auto rename = [&](std::string_view& field) {
        for (const auto& [from, to] : names)
            if (!field.empty() && field == from) {
                field = to;
                return;
            }
    };
    for (const auto& name : names)
        if (std::none_of(block.begin(), block.end(), [&](const Control& c) { return c.name == name.first; }))
            throw std::logic_error("renamed: no such control in the block");
    for (Control& c : block) {
        rename(c.name);
        rename(c.bar);
        rename(c.combo);
        rename(c.partner);
    }
    return block;
}

}  // namespace kq7::forms
