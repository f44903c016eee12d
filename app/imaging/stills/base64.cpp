/*
 * Turns bytes into Base64 text and back by packing three bytes into a 24-bit number that is split
 * into four sextets. The encoder indexes the alphabet directly, and the decoder uses a reverse
 * table built from the same string at compile time, so the two cannot drift apart. Decoding is all
 * or nothing: one bad character discards the bytes decoded so far.
 */
#include "imaging/stills/base64.h"

#include <array>

namespace nrv::imaging {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Sextets run from 0 to 63, so this value cannot be mistaken for a decoded one.
constexpr std::uint8_t notInAlphabet = 0xFF;

constexpr std::array<std::uint8_t, 256> decodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(notInAlphabet);
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> sextets = decodeTable();

}  // namespace

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group =
        (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    text.push_back(alphabet[(group >> 18) & 63]);
    text.push_back(alphabet[(group >> 12) & 63]);
    text.push_back(alphabet[(group >> 6) & 63]);
    text.push_back(alphabet[group & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // Missing bytes count as zero. The single byte 0x4D becomes 0x4D0000, whose first two sextets
    // are 19 and 16, giving "TQ==".
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (rest == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
    text.push_back(alphabet[(group >> 18) & 63]);
    text.push_back(alphabet[(group >> 12) & 63]);
    text.push_back(rest == 2 ? alphabet[(group >> 6) & 63] : '=');
    text.push_back('=');
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // A text that is not empty has at least four characters after the check above, so the second to
  // last one exists.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const std::size_t filled = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint8_t value = 0;
      // A padding place adds six zero bits, which keeps the real bytes in position for the shifts
      // below. An "=" anywhere else is looked up, is not in the alphabet and is refused.
      if (k < filled) {
        value = sextets[static_cast<unsigned char>(text[i + k])];
        if (value == notInAlphabet) return std::nullopt;
      }
      group = (group << 6) | value;
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (filled > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (filled > 3) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace nrv::imaging
