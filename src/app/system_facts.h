#pragma once
// Facts about the machine, as the version window shows them.

#include <QString>
#include <cstdint>

namespace kq7::app {

struct SystemFacts {
    QString version;   // kernel release, e.g. "6.1.0-18-amd64"
    QString build;     // kernel build, e.g. "#1 SMP PREEMPT_DYNAMIC Debian 6.1.76-1 (2024-02-01)"
    QString hostName;
    QString userName;
    QString memory;    // physical memory, e.g. "524288KB"
};

SystemFacts querySystemFacts();

// Physical memory in whole kilobytes followed by "KB" (512 MB gives "524288KB").
QString memoryText(std::uint64_t bytes);

}  // namespace kq7::app
