/*
 * Finds a kernel cache folder that can be written and points the OpenCL driver at it, then clears
 * away the empty probe files the driver leaves there. The preparation runs once and lists the
 * probes already present; the removal compares against that list, so it has to come after the
 * preparation and after the driver's start. Both work on one process-wide state, and an empty path
 * in it means that no folder was usable.
 */
#include "kernel_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

namespace nrv::renderer {
namespace {

namespace fs = std::filesystem;

// The driver builds names of up to about 300 bytes below the folder into buffers of 4096.
constexpr std::size_t longestUsablePath = 3500;
constexpr const char* probePrefix = "tempfile_";
// Age at which a probe from before this start counts as abandoned rather than in use by another
// process.
constexpr std::chrono::minutes staleProbeAge{1};

// A variable set to an empty string counts as unset.
std::optional<std::string> environmentPath(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] == '\0') {
    return std::nullopt;
  }
  return std::string(value);
}

// The folder the driver would choose by itself.
std::optional<std::string> driverDefault() {
  if (auto explicitFolder = environmentPath("POCL_CACHE_DIR")) {
    return explicitFolder;
  }
  // A relative XDG_CACHE_HOME is passed over and HOME is tried next.
  if (auto cache = environmentPath("XDG_CACHE_HOME"); cache && (*cache)[0] == '/') {
    return *cache + "/pocl/kcache";
  }
  if (auto home = environmentPath("HOME")) {
    return *home + "/.cache/pocl/kcache";
  }
  return std::nullopt;
}

// Empty when the folder exists (or is made) and a file can be written in it; else why not.
std::string problemWith(const std::string& folder) {
  if (folder.size() > longestUsablePath) {
    return folder.substr(0, 60) + "...: the path is too long (" + std::to_string(folder.size()) +
           " bytes)";
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    return folder + ": " + error.message();
  }
  // mkstemp overwrites the six X in place, so afterwards the string holds the real name that
  // unlink needs.
  std::string probe = folder + "/.norvanta-write-check-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    return folder + ": " + std::strerror(errno);
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

// ${TMPDIR:-/tmp}/norvanta-pocl-<uid>: made with mode 0700, and used only when it is a real
// folder of this user that no one else may write.
std::string privateTemporaryFolder(std::string& problem) {
  const std::string base = environmentPath("TMPDIR").value_or("/tmp");
  const std::string folder = base + "/norvanta-pocl-" + std::to_string(::getuid());
  // EEXIST is accepted because an earlier run may have made the folder; the check below decides
  // whether it can be used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    problem = folder + ": " + std::strerror(errno);
    return {};
  }
  struct stat status {};
  // lstat does not follow links, so a symbolic link fails the folder test. The mask 0077 refuses
  // any group or other permission: 0700 passes, 0755 does not.
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != ::getuid() || (status.st_mode & 0077) != 0) {
    problem = folder + ": not a private folder of this user";
    return {};
  }
  // The path is returned even when this finds a problem, so callers must test `problem`, not the
  // result.
  problem = problemWith(folder);
  return folder;
}

struct CacheState {
  KernelCacheFolder folder;
  std::set<std::string> probesBefore;  // probe files that were there before the driver started
};

CacheState& state() {
  static CacheState cache;
  return cache;
}

std::vector<fs::path> probeFiles(const std::string& folder) {
  std::vector<fs::path> probes;
  std::error_code error;
  // An error ends the loop, so a folder that cannot be read gives the probes found so far, or
  // none.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() == std::strlen(probePrefix) + 6 && name.rfind(probePrefix, 0) == 0) {
      probes.push_back(it->path());
    }
  }
  return probes;
}

}  // namespace

const KernelCacheFolder& prepareDriverKernelCache() {
  static std::once_flag once;
  std::call_once(once, [] {
    KernelCacheFolder& chosen = state().folder;
    std::string defaultProblem = "no HOME, XDG_CACHE_HOME or POCL_CACHE_DIR is set";
    if (const auto folder = driverDefault()) {
      defaultProblem = problemWith(*folder);
      if (defaultProblem.empty()) {
        chosen.path = *folder;
      }
    }
    // The fallback goes into the environment, which the driver reads when it starts; setting it
    // after the first OpenCL call would be too late.
    if (chosen.path.empty()) {
      std::string temporaryProblem;
      const std::string temporary = privateTemporaryFolder(temporaryProblem);
      if (temporaryProblem.empty()) {
        chosen.path = temporary;
        ::setenv("POCL_CACHE_DIR", temporary.c_str(), 1);
      } else {
        chosen.problem = "The OpenCL runtime's kernel cache folder cannot be written (" +
                         defaultProblem + "; " + temporaryProblem + ").";
      }
    }
    if (!chosen.path.empty()) {
      // Taken before the driver starts, so that its own new probes are missing from the list.
      for (const fs::path& probe : probeFiles(chosen.path)) {
        state().probesBefore.insert(probe.string());
      }
    }
  });
  return state().folder;
}

void removeDriverProbeFiles() {
  const CacheState& cache = state();
  if (cache.folder.path.empty()) {
    return;
  }
  const auto staleBefore = fs::file_time_type::clock::now() - staleProbeAge;
  for (const fs::path& probe : probeFiles(cache.folder.path)) {
    std::error_code error;
    // symlink_status keeps links from counting as regular files. A file with content, or one that
    // vanished meanwhile, is left alone.
    if (!fs::is_regular_file(fs::symlink_status(probe, error)) ||
        fs::file_size(probe, error) != 0 || error) {
      continue;
    }
    // A name missing from the earlier list goes at any age; a listed one only when older than a
    // minute, so one of 30 seconds stays and one of 90 goes.
    const bool madeByThisStart = cache.probesBefore.count(probe.string()) == 0;
    const auto modified = fs::last_write_time(probe, error);
    if (!error && (madeByThisStart || modified < staleBefore)) {
      fs::remove(probe, error);
    }
  }
}

}  // namespace nrv::renderer
