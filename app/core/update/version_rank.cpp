#include "core/update/version_rank.h"

#include <regex>
#include <string>

namespace nrv::core {
namespace {

// Nine digits keep every product below the range of 64 bits.
constexpr std::size_t kMaxDigits = 9;

}  // namespace

std::int64_t versionRank(std::string_view text) {
  static const std::regex pattern(R"(^(\D*)(\d+)\.(\d+)(?:\.(\d+)|)([\s\S]*)$)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(text.begin(), text.end(), match, pattern)) return -1;
  const auto number = [&match](int group) -> std::int64_t {
    if (!match[group].matched) return 0;
    if (static_cast<std::size_t>(match[group].length()) > kMaxDigits) return -1;
    return std::stoll(match[group].str());
  };
  const std::int64_t major = number(2);
  const std::int64_t minor = number(3);
  const std::int64_t patch = number(4);
  if (major < 0 || minor < 0 || patch < 0) return -1;
  return major * 1'000'000 + minor * 1'000 + patch;
}

}  // namespace nrv::core
