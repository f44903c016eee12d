#include "input/ndi/utf8_repair.h"

#include <cstdint>

namespace nrv::input {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed sequence at text[i], or 0 when it is ill-formed; skip is then the
// length of its maximal ill-formed part (at least 1).
size_t sequenceLength(std::string_view text, size_t i, size_t& skip) {
  const auto lead = static_cast<uint8_t>(text[i]);
  skip = 1;
  if (lead < 0x80) {
    return 1;
  }
  size_t length = 0;
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
    high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : 0x80;
    high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (size_t k = 1; k < length; ++k) {
    if (i + k >= text.size()) {
      skip = k;
      return 0;
    }
    const auto byte = static_cast<uint8_t>(text[i + k]);
    const bool inRange = k == 1 ? (byte >= low && byte <= high) : isContinuation(byte);
    if (!inRange) {
      skip = k;
      return 0;
    }
  }
  return length;
}

}  // namespace

std::string repairUtf8(std::string_view text) {
  std::string repaired;
  repaired.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t skip = 1;
    const size_t length = sequenceLength(text, i, skip);
    if (length == 0) {
      repaired += kReplacement;
      i += skip;
    } else {
      repaired.append(text.substr(i, length));
      i += length;
    }
  }
  return repaired;
}

}  // namespace nrv::input
