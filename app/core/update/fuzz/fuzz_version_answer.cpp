// The download service's answer to the version query, read as the update check reads it: the
// body sorted into a version, other JSON or garbage, and the version's rank.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "core/update/version_answer.h"
#include "core/update/version_rank.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const nrv::core::VersionAnswer answer = nrv::core::parseVersionAnswer(body);
  if (const auto* latest = std::get_if<nrv::core::LatestVersion>(&answer)) {
    const std::int64_t rank = nrv::core::versionRank(latest->version);
    if (rank < -1) __builtin_trap();
  }
  (void)nrv::core::versionRank(body);
  return 0;
}
