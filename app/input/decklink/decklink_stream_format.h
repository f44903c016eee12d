// The format of a DeckLink capture as getStreamState reports it, and its text for the log.
#pragma once

#include <cstdint>
#include <string>

namespace nrv::input {

// In the order getStreamState fills them.
struct DeckLinkStreamState {
  bool changed = false;
  std::int32_t fieldDominance = 0;  // a BMDFieldDominance code
  std::int32_t inputFlags = 0;
  std::int32_t pixelFormat = 0;  // a BMDPixelFormat code
  std::int64_t frameDuration = 0;
  std::int64_t timeScale = 0;
  std::int32_t displayMode = 0;  // a BMDDisplayMode code
};

// Frames per second: time scale / frame duration, or 0 for a duration of 0.
double frameRateOf(const DeckLinkStreamState& state);

// The names of the set flags, in the order Dual Stream 3D, Enable Format Detection,
// Synchronize To Capture Group, joined with ", ".
std::string inputFlagsText(std::int32_t flags);

// "Updated Decklink Stream with new display mode:\n\tField Dominance: ..." for the log. The
// field dominance, pixel format and display mode are parsed strictly: an unknown code throws
// core::ArgumentError.
std::string streamFormatText(const DeckLinkStreamState& state);

}  // namespace nrv::input
