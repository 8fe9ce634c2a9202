/*
 * Gathers what the version window shows: the kernel release and build from uname, the host name,
 * the user's name and the physical memory as text. A query that fails never stops the others:
 * uname leaves version and build empty, the user's name falls back, and unknown memory reads
 * "0KB".
 */
#include "app/system_facts.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QSysInfo>
#include <vector>

namespace kq7::app {

namespace {

// Looks up the real user id's account with the reentrant call; with no entry it takes $USER, and
// when that is empty, the numeric id.
QString userName() {
    const uid_t uid = ::getuid();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no bound, and 16384 bytes is then the buffer's size.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    const QString fromEnv = qEnvironmentVariable("USER");
    return fromEnv.isEmpty() ? QString::number(uid) : fromEnv;
}

std::uint64_t physicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace

// Integer division drops any part kilobyte: 1536 bytes gives "1KB".
QString memoryText(std::uint64_t bytes) { return QString::number(bytes / 1024) + QStringLiteral("KB"); }

SystemFacts querySystemFacts() {
    SystemFacts facts;
    utsname name{};
    if (::uname(&name) == 0) {
        facts.version = QString::fromLocal8Bit(name.release);
        facts.build = QString::fromLocal8Bit(name.version);
    }
    facts.hostName = QSysInfo::machineHostName();
    facts.userName = userName();
    facts.memory = memoryText(physicalMemory());
    return facts;
}

}  // namespace kq7::app
