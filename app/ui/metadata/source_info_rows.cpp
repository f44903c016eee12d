/*
 * Flattens the selected source and its statistics into labelled rows, then gives each value its
 * text and colour. sourceInfoRows fixes the row order: common facts, details of the source's type,
 * frame facts, then the pixel format. Values stay typed in a variant until sourceInfoValueText and
 * sourceInfoValueColour visit them, and std::monostate stands for a value that is not known.
 */
#include "ui/metadata/source_info_rows.h"

#include "core/settings/enum_table.h"
#include "input/camera/camera_video_format.h"
#include "input/decklink/decklink_codes.h"
#include "input/frames/decklink_pixel_format.h"

#include <cmath>
#include <numeric>

namespace nrv::ui {

namespace {

using Rows = std::vector<SourceInfoRow>;

// Merges several lambdas into one callable for std::visit, which picks the overload by the type
// held. An alternative that no lambda accepts fails to compile, so a new value type has to be
// handled in each visitor.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A missing mode and a number outside the enum both read as "Inactive".
std::string duplexText(const std::optional<input::BMDDuplexMode>& mode) {
  if (!mode) return "Inactive";
  switch (*mode) {
    case input::BMDDuplexMode::bmdDuplexFull:
      return "Full";
    case input::BMDDuplexMode::bmdDuplexHalf:
      return "Half";
    case input::BMDDuplexMode::bmdDuplexSimplex:
      return "Simplex";
    case input::BMDDuplexMode::bmdDuplexInactive:
      return "Inactive";
  }
  return "Inactive";
}

// The return after the switch catches numbers outside the enum, which read as "PCI".
std::string interfaceText(input::BMDDeviceInterface deviceInterface) {
  switch (deviceInterface) {
    case input::BMDDeviceInterface::bmdDeviceInterfacePCI:
      return "PCI";
    case input::BMDDeviceInterface::bmdDeviceInterfaceUSB:
      return "USB";
    case input::BMDDeviceInterface::bmdDeviceInterfaceThunderbolt:
      return "Thunderbolt";
  }
  return "PCI";
}

void addDeckLinkRows(Rows& rows, const input::DeckLinkDevice& d) {
  // Keeps an unknown name apart from a real one: empty text becomes std::monostate and is shown as
  // "null" instead of a blank cell.
  const auto optionalText = [](const std::string& text) -> SourceInfoValue {
    if (text.empty()) return std::monostate{};
    return text;
  };
  rows.push_back({"Model Name", d.modelName});
  rows.push_back({"Has Serial Port", d.hasSerialPort});
  // The flag decides first, so a device without a serial port shows "null" even if a name is
  // filled in.
  rows.push_back({"Serial Device Name",
                  d.hasSerialPort ? optionalText(d.serialPortDeviceName) : std::monostate{}});
  rows.push_back({"Supports Ext. Keying", d.supportsExternalKeying});
  rows.push_back({"Supports Int. Keying", d.supportsInternalKeying});
  // videoIOSupport is a bit set: bit 0 is capture and bit 1 playback. A value of 2 gives "no" for
  // capture and "yes" for playback, and 3 gives "yes" for both.
  rows.push_back({"Supports Capture", (d.videoIOSupport & 1) != 0});
  rows.push_back({"Supports Playback", (d.videoIOSupport & 2) != 0});
  rows.push_back({"Supports Input Format Detection", d.supportsInputFormatDetection});
  rows.push_back({"Supports HDMI Timecode", d.supportsHdmiTimecode});
  rows.push_back({"Duplex Mode", duplexText(d.duplexMode)});
  rows.push_back({"Device Interface", interfaceText(d.deviceInterface)});
  rows.push_back({"Persistent ID", d.persistentId});
  rows.push_back({"Topological ID", d.topologicalId});
  rows.push_back({"Subdevices", d.numberOfSubDevices});
  rows.push_back({"Subdevice Index", d.subDeviceIndex});
}

// An exception from the parse or the name lookup ends here, so an unknown code costs one "null"
// value and not the whole table.
SourceInfoValue deckLinkPixelFormatName(std::uint32_t code) {
  try {
    return std::string(input::pixelFormatDisplayText(input::parseBMDPixelFormat(code)));
  } catch (const std::exception&) {
    return std::monostate{};  // not a format the DeckLink side knows
  }
}

SourceInfoValue cameraVideoFormatName(std::uint32_t code) {
  try {
    return std::string(input::videoFormatName(input::parseCameraVideoFormat(code)));
  } catch (const std::exception&) {
    return std::monostate{};
  }
}

// Cuts towards zero, so 1920.9 gives 1920. NaN and the infinities give 0, because casting them to
// an integer is undefined behaviour.
std::int64_t truncated(double value) {
  return std::isfinite(value) ? static_cast<std::int64_t>(value) : 0;
}

}  // namespace

// Divides both numbers by their greatest common divisor: 1920 and 1080 share 120 and give 16:9. If
// either is zero the result is 0:0, which also keeps the divisor from being zero. A negative n
// flips both signs, so the numerator comes out positive: -4 and 6 give 2:-3.
Fraction reduceFraction(std::int64_t n, std::int64_t d) {
  if (n == 0 || d == 0) return {0, 0};
  const std::int64_t sign = n < 0 ? -1 : 1;
  const std::int64_t g = std::gcd(n, d);
  return {sign * n / g, sign * d / g};
}

// Reads the lowest byte first: 0x59565955 yields 0x55, 0x59, 0x56, 0x59, which is "UYVY". The text
// has four characters for any code, since zero bytes are kept.
std::string fourCcText(std::uint32_t code) {
  std::string text;
  for (int shift = 0; shift < 32; shift += 8) {
    text += static_cast<char>((code >> shift) & 0xFF);
  }
  return text;
}

std::vector<SourceInfoRow> sourceInfoRows(const input::SelectedSource& source,
                                          const core::SourceStats& stats) {
  if (!source) return {};
  Rows rows;
  const input::SourceKind kind = source->kind();
  // The escapes are the registered sign and a variation selector. sourceInfoValueText later reads
  // the string as UTF-8, so the literal has to be encoded that way. Any kind other than the two
  // tested is labelled "Camera".
  const std::string type = kind == input::SourceKind::ndi        ? "NDI\u00AE\uFE0F"
                           : kind == input::SourceKind::deckLink ? "DeckLink"
                                                                 : "Camera";
  rows.push_back({"Source Type", type});
  rows.push_back({"Source Name", source->name});
  // What details holds decides the rows here, not kind; a source without details adds none.
  std::visit(
      Overloaded{[](std::monostate) {},
                 [&rows](const input::NdiSource& ndi) {
                   rows.push_back({"Source IP:Port", ndi.ip()});
                   rows.push_back({"URL Address", ndi.url()});
                 },
                 [&rows](const input::DeckLinkDevice& device) { addDeckLinkRows(rows, device); }},
      source->details);
  const double width = stats.frameSize.width;
  const double height = stats.frameSize.height;
  rows.push_back({"Resolution", FrameSizeValue{width, height}});
  rows.push_back({"Framerate", stats.frameRate});
  rows.push_back({"Aspect Ratio", stats.aspectRatio ? SourceInfoValue(*stats.aspectRatio)
                                                    : SourceInfoValue(std::monostate{})});
  // Works on whole pixels and is independent of the aspect ratio reported in stats, so the two
  // rows can disagree. A frame size of zero shows as 0:0.
  rows.push_back({"Fractional Aspect Ratio", reduceFraction(truncated(width), truncated(height))});
  // Without a code the row is left out altogether, unlike the aspect ratio, which stays as "null".
  // The same number means different things per kind, so each case uses its own decoder and only
  // NDI prints the raw characters.
  if (stats.fourCC) {
    switch (kind) {
      case input::SourceKind::ndi:
        rows.push_back({"FourCC", fourCcText(*stats.fourCC)});
        break;
      case input::SourceKind::deckLink:
        rows.push_back({"Pixel Format", deckLinkPixelFormatName(*stats.fourCC)});
        break;
      case input::SourceKind::camera:
        rows.push_back({"Pixel Format", cameraVideoFormatName(*stats.fourCC)});
        break;
    }
  }
  return rows;
}

// Reals get four decimals, so 29.97 becomes "29.9700", while frame sizes are cut to whole pixels.
QString sourceInfoValueText(const SourceInfoValue& value) {
  return std::visit(
      Overloaded{[](std::monostate) { return QStringLiteral("null"); },
                 [](const std::string& text) { return QString::fromStdString(text); },
                 [](double real) { return QString::number(real, 'f', 4); },
                 [](bool truth) { return truth ? QStringLiteral("yes") : QStringLiteral("no"); },
                 [](std::int64_t whole) { return QString::number(whole); },
                 [](const FrameSizeValue& size) {
                   return QStringLiteral("w: %1 h: %2")
                       .arg(truncated(size.width))
                       .arg(truncated(size.height));
                 },
                 [](const Fraction& f) {
                   return QStringLiteral("%1:%2").arg(f.numerator).arg(f.denominator);
                 }},
      value);
}

// The colour follows the type held, not the content, except for booleans, where yes and no differ.
QColor sourceInfoValueColour(const SourceInfoValue& value) {
  return std::visit(
      Overloaded{[](std::monostate) { return QColor(158, 158, 158); },
                 [](const std::string&) { return QColor(Qt::white); },
                 [](double) { return QColor(33, 150, 243); },
                 [](bool truth) { return truth ? QColor(0, 188, 212) : QColor(244, 67, 54); },
                 [](std::int64_t) { return QColor(144, 202, 249); },
                 [](const FrameSizeValue&) { return QColor(76, 175, 80); },
                 [](const Fraction&) { return QColor(255, 193, 7); }},
      value);
}

}  // namespace nrv::ui
