// The timecode of the frame on screen: a DeckLink timecode (hours, minutes, seconds,
// frames) or an NDI timecode (a count of 100 ns units since the epoch).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace nrv::core {

struct DeckLinkTimecode {
  std::uint8_t hours = 0;
  std::uint8_t minutes = 0;
  std::uint8_t seconds = 0;
  std::uint8_t frames = 0;

  bool operator==(const DeckLinkTimecode&) const = default;
};

struct NdiTimecode {
  std::int64_t units100ns = 0;

  bool operator==(const NdiTimecode&) const = default;
};

using Timecode = std::variant<DeckLinkTimecode, NdiTimecode>;

inline constexpr const char* noTimecodeText = "--:--:--:---";

// "01:02:03:04" for DeckLink; local time "13:05:09.042" for NDI; noTimecodeText for none
// (and for an NDI count that is not a representable date).
std::string timecodeText(const std::optional<Timecode>& timecode);

}  // namespace nrv::core
