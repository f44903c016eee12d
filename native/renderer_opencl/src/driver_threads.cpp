#include "driver_threads.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace nrv::renderer {
namespace {

// POCL_MAX_PTHREAD_COUNT as the driver takes it: a positive whole number, else no cap.
int workerCap(int onlineCores) {
  const char* text = std::getenv("POCL_MAX_PTHREAD_COUNT");
  if (text == nullptr || *text == '\0') {
    return onlineCores;
  }
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *end == '\0' && value > 0 ? static_cast<int>(std::min<long>(value, onlineCores))
                                   : onlineCores;
}

// Whether the process may run on every one of cores 0..count-1.
bool mayRunOnFirstCores(int count) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (count <= 0 || count > CPU_SETSIZE || sched_getaffinity(0, sizeof(allowed), &allowed) != 0) {
    return false;
  }
  for (int core = 0; core < count; ++core) {
    if (!CPU_ISSET(core, &allowed)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void keepDriverWorkersOnTheirCores() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (std::getenv("POCL_AFFINITY") != nullptr) {
      return;
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    // The driver starts one worker an online core, at most POCL_MAX_PTHREAD_COUNT.
    if (online > 0 && mayRunOnFirstCores(workerCap(static_cast<int>(online)))) {
      setenv("POCL_AFFINITY", "1", 0);
    }
  });
}

}  // namespace nrv::renderer
