#pragma once
// Codes of the DeckLink API stand-in. Most are four-character codes: the first character is
// the most significant byte ("pci " is 0x70636920).

#include <cstdint>

namespace nrv::decklink {

constexpr std::uint32_t fourcc(const char (&code)[5]) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[3]));
}

enum class PixelFormat : std::uint32_t {
  unspecified = 0,
  argb8 = 32,
  yuv8 = fourcc("2vuy"),
  yuv10 = fourcc("v210"),
  bgra8 = fourcc("BGRA"),
  rgb10 = fourcc("r210"),
  rgb12 = fourcc("R12B"),
};

enum class FieldDominance : std::uint32_t {
  unknown = 0,
  lowerFieldFirst = fourcc("lowr"),
  upperFieldFirst = fourcc("uppr"),
  progressive = fourcc("prog"),
  progressiveSegmented = fourcc("psf "),
};

// Display modes are many; the simulated driver's table lists those it offers. These are the
// ones that code names directly.
enum class DisplayMode : std::uint32_t {
  ntsc = fourcc("ntsc"),
  pal = fourcc("pal "),
  hd1080p25 = fourcc("Hp25"),
  hd1080i50 = fourcc("Hi50"),
  hd720p60 = fourcc("hp60"),
  uhd4k2160p60 = fourcc("4k60"),
  unknown = fourcc("iunk"),
};

enum class AttributeId : std::uint32_t {
  // flags
  hasSerialPort = fourcc("hspt"),
  supportsInputFormatDetection = fourcc("infd"),
  supportsInternalKeying = fourcc("keyi"),
  supportsExternalKeying = fourcc("keye"),
  supportsHdmiTimecode = fourcc("htim"),
  // integers
  duplex = fourcc("dupx"),
  videoIoSupport = fourcc("vios"),
  deviceInterface = fourcc("dbus"),
  persistentId = fourcc("peid"),
  topologicalId = fourcc("toid"),
  numberOfSubDevices = fourcc("nsbd"),
  subDeviceIndex = fourcc("subi"),
  maximumAudioChannels = fourcc("mach"),
  // strings
  serialPortDeviceName = fourcc("slpn"),
};

enum class ApiInformationId : std::uint32_t {
  version = fourcc("vers"),
};

enum class DuplexMode : std::int64_t {
  full = fourcc("dxfu"),
  half = fourcc("dxha"),
  simplex = fourcc("dxsp"),
  inactive = fourcc("dxin"),
};

enum class DeviceInterface : std::int64_t {
  pci = fourcc("pci "),
  usb = fourcc("usb "),
  thunderbolt = fourcc("thun"),
};

enum class TimecodeFormat : std::uint32_t {
  rp188Any = fourcc("rp18"),
};

// Bit sets, kept as plain integers because they are combined freely.
namespace video_io_support {
inline constexpr std::int64_t capture = 1;
inline constexpr std::int64_t playback = 2;
}  // namespace video_io_support

namespace video_input_flags {
inline constexpr std::uint32_t enableFormatDetection = 1;
inline constexpr std::uint32_t dualStream3d = 2;
}  // namespace video_input_flags

namespace format_changed_events {
inline constexpr std::uint32_t displayModeChanged = 1;
inline constexpr std::uint32_t fieldDominanceChanged = 2;
inline constexpr std::uint32_t colorspaceChanged = 4;
}  // namespace format_changed_events

namespace detected_signal_flags {
inline constexpr std::uint32_t yCbCr422 = 1;
inline constexpr std::uint32_t rgb444 = 2;
inline constexpr std::uint32_t dualStream3d = 4;
inline constexpr std::uint32_t bitDepth12 = 8;
inline constexpr std::uint32_t bitDepth10 = 16;
inline constexpr std::uint32_t bitDepth8 = 32;
}  // namespace detected_signal_flags

namespace timecode_flags {
inline constexpr std::uint32_t fieldMark = 2;
}  // namespace timecode_flags

}  // namespace nrv::decklink
