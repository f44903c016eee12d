#include "core/update/version_rank.h"

#include <string>

namespace nrv::core {
namespace {

// Nine digits keep every product below the range of 64 bits.
constexpr std::size_t kMaxDigits = 9;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits at `at`, moving past it; -1 for none or one too long to rank.
std::int64_t readNumber(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  if (at == start || at - start > kMaxDigits) return -1;
  return std::stoll(std::string(text.substr(start, at - start)));
}

}  // namespace

// The same reading as the pattern ^(\D*)(\d+)\.(\d+)(?:\.(\d+)|)(.*)$, walked by hand: a
// regular-expression engine recurses once a character and a long text from the network would
// overflow the stack.
std::int64_t versionRank(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && !isDigit(text[at])) ++at;
  const std::int64_t major = readNumber(text, at);
  if (major < 0 || at >= text.size() || text[at] != '.') return -1;
  ++at;
  const std::int64_t minor = readNumber(text, at);
  if (minor < 0) return -1;
  std::int64_t patch = 0;
  if (at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1])) {
    ++at;
    patch = readNumber(text, at);
    if (patch < 0) return -1;
  }
  // The rest is ignored, but like the pattern's "." it holds no line break.
  if (text.find_first_of("\r\n", at) != std::string_view::npos) return -1;
  return major * 1'000'000 + minor * 1'000 + patch;
}

}  // namespace nrv::core
