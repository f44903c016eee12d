/*
 * Turns the DeckLink library's integer codes into enum values, and those values into the words
 * shown to the user. The parses share one lookup, which draws on the EnumTable specialisations in
 * the header, so a new enumerator needs its table row there as well as a case in the switch here.
 */
#include "input/decklink/decklink_codes.h"

namespace nrv::input {

BMDDuplexMode parseBMDDuplexMode(std::int64_t code) {
  return core::parseEnumCode<BMDDuplexMode>(code);
}

BMDDeviceInterface parseBMDDeviceInterface(std::int64_t code) {
  return core::parseEnumCode<BMDDeviceInterface>(code);
}

BMDFieldDominance parseBMDFieldDominance(std::int64_t code) {
  return core::parseEnumCode<BMDFieldDominance>(code);
}

std::string_view deviceInterfaceName(BMDDeviceInterface deviceInterface) {
  switch (deviceInterface) {
    case BMDDeviceInterface::bmdDeviceInterfacePCI:
      return "PCI";
    case BMDDeviceInterface::bmdDeviceInterfaceUSB:
      return "USB";
    case BMDDeviceInterface::bmdDeviceInterfaceThunderbolt:
      return "Thunderbolt";
  }
  // Reached only by a value that is no enumerator, such as an unchecked cast; the parse throws
  // before it would yield one.
  return "???";
}

std::string_view fieldDominanceDisplayText(BMDFieldDominance dominance) {
  switch (dominance) {
    case BMDFieldDominance::bmdLowerFieldFirst:
      return "Lower Field First";
    case BMDFieldDominance::bmdProgressiveFrame:
      return "Progressive Frame";
    case BMDFieldDominance::bmdProgressiveSegmentedFrame:
      return "Progressive Segmented";
    case BMDFieldDominance::bmdUnknownFieldDominance:
      return "Unknown";
    case BMDFieldDominance::bmdUpperFieldFirst:
      return "Upper Field First";
  }
  return "???";
}

}  // namespace nrv::input
