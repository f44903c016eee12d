/*
 * Parses mode codes and makes display texts, both through the shared helpers for tabled enums.
 */
#include "input/frames/decklink_display_mode.h"

namespace nrv::input {

BMDDisplayMode parseBMDDisplayMode(std::int64_t code) {
  return core::parseEnumCode<BMDDisplayMode>(code);
}

std::string_view displayModeDisplayText(BMDDisplayMode mode) {
  return memberNameWithoutPrefix(mode, "bmdMode");
}

}  // namespace nrv::input
