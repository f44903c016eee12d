#include "driver_threads.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace nrv::renderer {
namespace {

std::optional<int> positiveNumber(const char* text)
{
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value <= 0 || value > 1 << 20) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::vector<int> coresThisProcessMayUse()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof(set), &set) != 0) {
        return cores;
    }
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &set)) {
            cores.push_back(core);
        }
    }
    return cores;
}

// Whether pinning workers 0..workers-1 keeps each inside `allowedCores`.
bool pinningStaysInside(const std::vector<int>& allowedCores, int workers)
{
    if (workers <= 0) {
        return false;
    }
    for (int core = 0; core < workers; ++core) {
        if (std::find(allowedCores.begin(), allowedCores.end(), core) == allowedCores.end()) {
            return false;
        }
    }
    return true;
}

// How many workers the driver starts: one an online core, capped by POCL_MAX_PTHREAD_COUNT.
int driverWorkerCount(int onlineCores, std::optional<int> cap)
{
    return cap ? std::min(onlineCores, *cap) : onlineCores;
}

} // namespace

void keepDriverWorkersOnTheirCores()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (std::getenv("POCL_AFFINITY") != nullptr) {
            return;
        }
        const long online = sysconf(_SC_NPROCESSORS_ONLN);
        if (online <= 0) {
            return;
        }
        const int workers =
            driverWorkerCount(static_cast<int>(online), positiveNumber(std::getenv("POCL_MAX_PTHREAD_COUNT")));
        if (pinningStaysInside(coresThisProcessMayUse(), workers)) {
            setenv("POCL_AFFINITY", "1", 0);
        }
    });
}

} // namespace nrv::renderer
