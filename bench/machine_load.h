#pragma once
// What the machine itself does to a benchmark's stall figures: a load like a musician's
// machine has, and the floor a thread that does no work sees under it.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace kq7::bench {

// The longest gap a thread that does nothing but read the clock sees in `forMs`: the floor
// under every stall figure on this machine with the load it has (on a virtual machine whose
// host does not run its CPUs for a while, tens of milliseconds).
inline double machineStallMs(int forMs) {
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    double worst = 0;
    while (last - start < std::chrono::milliseconds(forMs)) {
        const auto now = std::chrono::steady_clock::now();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    return worst;
}

// Busy processes at a lower priority for as long as it lives: the load a musician's
// machine has while the editor sends.
class BackgroundLoad {
public:
    explicit BackgroundLoad(int processes) {
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                if (nice(10) == -1) _exit(1);
                volatile unsigned long n = 0;
                for (;;) n = n + 1;
            }
            if (pid > 0) pids_.push_back(pid);
        }
    }
    ~BackgroundLoad() {
        for (const pid_t pid : pids_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> pids_;
};

}  // namespace kq7::bench
