// Codes of the DeckLink API that the device list and the stream format carry, with their strict
// parses (an unlisted code throws core::ArgumentError "Unknown value for <name>: <code>") and
// text forms ("BMDDuplexMode.bmdDuplexFull"). Pixel formats and display modes are with the
// frame tables.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/settings/enum_table.h"
#include "input/frames/four_char_code.h"

namespace nrv::input {

enum class BMDDuplexMode : std::uint32_t {
  bmdDuplexFull = fourCharCode("dxfu"),
  bmdDuplexHalf = fourCharCode("dxha"),
  bmdDuplexSimplex = fourCharCode("dxsp"),
  bmdDuplexInactive = fourCharCode("dxin"),
};

enum class BMDDeviceInterface : std::uint32_t {
  bmdDeviceInterfacePCI = fourCharCode("pci "),
  bmdDeviceInterfaceUSB = fourCharCode("usb "),
  bmdDeviceInterfaceThunderbolt = fourCharCode("thun"),
};

enum class BMDFieldDominance : std::uint32_t {
  bmdUnknownFieldDominance = 0,
  bmdLowerFieldFirst = fourCharCode("lowr"),
  bmdUpperFieldFirst = fourCharCode("uppr"),
  bmdProgressiveFrame = fourCharCode("prog"),
  bmdProgressiveSegmentedFrame = fourCharCode("psf "),
};

// Bits of the video input flags.
namespace deck_link_input_flags {
inline constexpr std::int32_t enableFormatDetection = 1;
inline constexpr std::int32_t dualStream3D = 2;
inline constexpr std::int32_t synchronizeToCaptureGroup = 4;
}  // namespace deck_link_input_flags

// Bits of a device's video input/output support.
namespace deck_link_video_io {
inline constexpr std::int64_t capture = 1;
inline constexpr std::int64_t playback = 2;
}  // namespace deck_link_video_io

BMDDuplexMode parseBMDDuplexMode(std::int64_t code);
BMDDeviceInterface parseBMDDeviceInterface(std::int64_t code);
BMDFieldDominance parseBMDFieldDominance(std::int64_t code);

// "PCI", "USB", "Thunderbolt".
std::string_view deviceInterfaceName(BMDDeviceInterface deviceInterface);
// "Lower Field First", "Progressive Frame", "Progressive Segmented", "Unknown", "Upper Field
// First".
std::string_view fieldDominanceDisplayText(BMDFieldDominance dominance);

}  // namespace nrv::input

template <>
struct nrv::core::EnumTable<nrv::input::BMDDuplexMode> {
  using M = nrv::input::BMDDuplexMode;
  static constexpr std::string_view name = "BMDDuplexMode";
  static constexpr std::array<EnumMember<M>, 4> members{{
      {M::bmdDuplexFull, "bmdDuplexFull"},
      {M::bmdDuplexHalf, "bmdDuplexHalf"},
      {M::bmdDuplexSimplex, "bmdDuplexSimplex"},
      {M::bmdDuplexInactive, "bmdDuplexInactive"},
  }};
};

template <>
struct nrv::core::EnumTable<nrv::input::BMDDeviceInterface> {
  using I = nrv::input::BMDDeviceInterface;
  static constexpr std::string_view name = "BMDDeviceInterface";
  static constexpr std::array<EnumMember<I>, 3> members{{
      {I::bmdDeviceInterfacePCI, "bmdDeviceInterfacePCI"},
      {I::bmdDeviceInterfaceUSB, "bmdDeviceInterfaceUSB"},
      {I::bmdDeviceInterfaceThunderbolt, "bmdDeviceInterfaceThunderbolt"},
  }};
};

template <>
struct nrv::core::EnumTable<nrv::input::BMDFieldDominance> {
  using D = nrv::input::BMDFieldDominance;
  static constexpr std::string_view name = "BMDFieldDominance";
  static constexpr std::array<EnumMember<D>, 5> members{{
      {D::bmdUnknownFieldDominance, "bmdUnknownFieldDominance"},
      {D::bmdLowerFieldFirst, "bmdLowerFieldFirst"},
      {D::bmdUpperFieldFirst, "bmdUpperFieldFirst"},
      {D::bmdProgressiveFrame, "bmdProgressiveFrame"},
      {D::bmdProgressiveSegmentedFrame, "bmdProgressiveSegmentedFrame"},
  }};
};
