// The renderer asks the CPU driver to keep its worker threads on their cores only where
// the process may run: a worker kept on a core outside the process's mask would override
// the user's choice of cores (the driver pins by core number). Each case runs in a child
// process of its own, so the driver starts afresh under that child's mask and environment;
// nothing in this program touches OpenCL before the children fork.
#include "nrv_renderer_opencl.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<pid_t> threadIds() {
  std::vector<pid_t> ids;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* entry = readdir(tasks)) {
      if (entry->d_name[0] != '.') {
        ids.push_back(static_cast<pid_t>(std::atoi(entry->d_name)));
      }
    }
    closedir(tasks);
  }
  return ids;
}

// Exit codes of the children: 0 when every thread of the process stays inside `allowed`.
enum ChildResult { stayedInside = 0, escaped = 1, notLoaded = 2, wrongSetting = 3 };

int loadAndCheckThreads(const cpu_set_t& allowed, const char* expectedSetting) {
  if (LoadProgram(0) != nrv_rocl_res_ok) {
    return notLoaded;
  }
  for (pid_t thread : threadIds()) {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(thread, sizeof(mask), &mask) != 0) {
      continue;  // ended meanwhile
    }
    cpu_set_t outside;
    CPU_XOR(&outside, &mask, &allowed);
    CPU_AND(&outside, &outside, &mask);
    if (CPU_COUNT(&outside) != 0) {
      return escaped;
    }
  }
  const char* setting = std::getenv("POCL_AFFINITY");
  const bool asExpected = expectedSetting == nullptr
                              ? setting == nullptr
                              : setting != nullptr && std::strcmp(setting, expectedSetting) == 0;
  return asExpected ? stayedInside : wrongSetting;
}

cpu_set_t processMask() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  sched_getaffinity(0, sizeof(mask), &mask);
  return mask;
}

TEST(DriverThreads, StayInsideAMaskWithoutTheFirstCore) {
  cpu_set_t withoutFirst = processMask();
  CPU_CLR(0, &withoutFirst);
  if (CPU_COUNT(&withoutFirst) == 0) {
    GTEST_SKIP() << "needs a second core";
  }
  EXPECT_EXIT(
      {
        unsetenv("POCL_AFFINITY");
        sched_setaffinity(0, sizeof(withoutFirst), &withoutFirst);
        std::_Exit(loadAndCheckThreads(withoutFirst, nullptr));
      },
      ::testing::ExitedWithCode(stayedInside), "");
}

TEST(DriverThreads, KeepTheEnvironmentsOwnSetting) {
  const cpu_set_t mask = processMask();
  EXPECT_EXIT(
      {
        setenv("POCL_AFFINITY", "0", 1);
        std::_Exit(loadAndCheckThreads(mask, "0"));
      },
      ::testing::ExitedWithCode(stayedInside), "");
}

TEST(DriverThreads, AreKeptOnTheirCoresWhenTheProcessMayUseEveryCore) {
  const cpu_set_t mask = processMask();
  if (CPU_COUNT(&mask) != sysconf(_SC_NPROCESSORS_ONLN)) {
    GTEST_SKIP() << "the process may not use every core";
  }
  EXPECT_EXIT(
      {
        unsetenv("POCL_AFFINITY");
        unsetenv("POCL_MAX_PTHREAD_COUNT");
        std::_Exit(loadAndCheckThreads(mask, "1"));
      },
      ::testing::ExitedWithCode(stayedInside), "");
}

}  // namespace
