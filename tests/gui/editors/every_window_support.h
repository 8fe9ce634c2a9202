/*
 * Lists the algorithm type of each registered window table in registry order, and names every test
 * instance after its window's class name.
 */
#pragma once
// The registered editor windows as a GoogleTest parameter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/windows.h"

namespace kq7::editors::test {

inline std::vector<int> registeredAlgorithms() {
    std::vector<int> types;
    for (const auto* table : forms::windowTables()) types.push_back(table->algorithmType);
    return types;
}

// GoogleTest requires these instance names to be unique identifiers.
inline std::string windowClassName(const ::testing::TestParamInfo<int>& info) {
    return std::string(forms::windowTable(info.param)->className);
}

}  // namespace kq7::editors::test
