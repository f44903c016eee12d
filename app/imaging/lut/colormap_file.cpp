/*
 * Turns the text of a colormap file into false-colour stops in ascending level. parseColormapText
 * walks the entries of the JSON object, with levelOf reading each key and channelOf each array
 * element. Text that is not a JSON object throws, while a bad entry is only dropped.
 */
#include "imaging/lut/colormap_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace nrv::imaging {
namespace {

std::optional<float> levelOf(const std::string& key) {
  std::string_view s = key;
  // from_chars accepts a leading minus but not a plus, so "+18" is read as "18".
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0.0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  // from_chars also reads "inf" and "nan". A NaN level would break the ordering the sort relies
  // on, and a value beyond float's range cannot be converted.
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

// Integers are masked without passing through double, which would lose low bits above 2^53. A
// value of -1 gives 255.
std::uint8_t channelOf(const nlohmann::json& value) {
  if (value.is_number_unsigned())
    return static_cast<std::uint8_t>(value.get<std::uint64_t>() & 0xFF);
  if (value.is_number_integer()) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(value.get<std::int64_t>()) & 0xFF);
  }
  return colormapChannel(value.get<double>());
}

}  // namespace

std::uint8_t colormapChannel(double value) {
  if (!std::isfinite(value)) return 0;
  // fmod brings the value within -255..255, so the cast cannot overflow: 300.7 gives 44 and -1.5
  // gives 255.
  const auto low = static_cast<std::int64_t>(std::fmod(std::trunc(value), 256.0));
  return static_cast<std::uint8_t>(static_cast<std::uint64_t>(low) & 0xFF);
}

ColormapRead parseColormapText(std::string_view text) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    throw ColormapError("Could not parse JSON (JSON invalid format):\n" + std::string(e.what()) +
                        "\ncaused by input at character '" + std::to_string(e.byte) + "'");
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double (1e400) is no parse error to the parser but its own kind.
    throw ColormapError("Could not parse JSON (JSON invalid format):\n" + std::string(e.what()));
  }
  if (!document.is_object()) throw ColormapError("Could not parse JSON (JSON structure mismatch)");

  ColormapRead read;
  for (const auto& [key, value] : document.items()) {
    if (!value.is_array()) {
      read.errors.emplace_back("Could not parse JSON (Color value is not a List)");
      continue;
    }
    const auto level = levelOf(key);
    // Dropped without an error line, unlike the entries that are not arrays or hold something
    // other than numbers.
    if (!level || value.size() != 4) continue;
    if (!std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); })) {
      read.errors.emplace_back("Could not parse JSON (Color values are not numbers)");
      continue;
    }
    read.stops.push_back(FalseColorStop{*level, channelOf(value[0]), channelOf(value[1]),
                                        channelOf(value[2]), channelOf(value[3])});
  }
  // Different keys such as "1" and "1.0" can give the same level; a stable sort keeps them in the
  // object's order.
  std::stable_sort(read.stops.begin(), read.stops.end(),
                   [](const auto& a, const auto& b) { return a.level < b.level; });
  return read;
}

}  // namespace nrv::imaging
