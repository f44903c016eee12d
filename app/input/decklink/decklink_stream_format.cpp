/*
 * Turns the raw numbers of a capture state into a frame rate and into log text. streamFormatText
 * parses the three codes and takes the flag names from inputFlagsText, while frameRateOf works on
 * its own. No state is kept between calls.
 */
#include "input/decklink/decklink_stream_format.h"

#include <array>
#include <string_view>
#include <utility>

#include "input/decklink/decklink_codes.h"
#include "input/frames/decklink_display_mode.h"
#include "input/frames/decklink_pixel_format.h"

namespace nrv::input {

double frameRateOf(const DeckLinkStreamState& state) {
  if (state.frameDuration == 0) return 0.0;
  // Both values are cast before the division to keep the fraction: 30000 / 1001 gives about 29.97,
  // where integer division would give 29.
  return static_cast<double>(state.timeScale) / static_cast<double>(state.frameDuration);
}

std::string inputFlagsText(std::int32_t flags) {
  using namespace deck_link_input_flags;
  constexpr std::array<std::pair<std::int32_t, std::string_view>, 3> names{{
      {dualStream3D, "Dual Stream 3D"},
      {enableFormatDetection, "Enable Format Detection"},
      {synchronizeToCaptureGroup, "Synchronize To Capture Group"},
  }};
  std::string text;
  for (const auto& [bit, name] : names) {
    // A bit that is not in the table adds nothing, so flags with only such bits give an empty
    // text, as 0 does.
    if ((flags & bit) == 0) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

std::string streamFormatText(const DeckLinkStreamState& state) {
  // The codes are parsed before any text is built; if several are unknown, the error names the
  // field dominance first, then the pixel format.
  const BMDFieldDominance dominance = parseBMDFieldDominance(state.fieldDominance);
  const BMDPixelFormat pixelFormat = parseBMDPixelFormat(state.pixelFormat);
  const BMDDisplayMode displayMode = parseBMDDisplayMode(state.displayMode);
  return "Updated Decklink Stream with new display mode:\n\tField Dominance: " +
         std::string(fieldDominanceDisplayText(dominance)) +
         "\n\tInput Flags: " + inputFlagsText(state.inputFlags) +
         "\n\tPixel Format: " + std::string(pixelFormatDisplayText(pixelFormat)) +
         "\n\tFramerate: " + std::to_string(state.timeScale) + "/" +
         std::to_string(state.frameDuration) + "\n\tDisplay Mode " +
         std::string(displayModeDisplayText(displayMode));
}

}  // namespace nrv::input
