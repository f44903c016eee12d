/*
 * Turns a camera mode into three coloured text runs and decides which formats count as supported.
 * The camera block uses the same test to disable a row, so a row's colours and its response to
 * clicks follow from one list of formats.
 */
#include "ui/dialogs/source_selector/camera_mode_text.h"

#include "ui/theme/text_styles.h"

namespace nrv::ui {
namespace {

using input::nrv_cam_video_format_e;

constexpr int kModeText_px = 17;
constexpr QColor kWhite{0xFF, 0xFF, 0xFF};
constexpr QColor kGrey{0x9E, 0x9E, 0x9E};
constexpr QColor kDimmed{0x61, 0x61, 0x61};
constexpr QColor kUnsupportedFormat{0xB7, 0x1C, 0x1C};

}  // namespace

bool isSupportedCameraFormat(nrv_cam_video_format_e format) {
  return format == nrv_cam_video_format_e::vf_UYVY || format == nrv_cam_video_format_e::vf_RGB24 ||
         format == nrv_cam_video_format_e::vf_YUY2 || format == nrv_cam_video_format_e::vf_NV12;
}

std::vector<TextRun> cameraModeRuns(const input::MediaType& mode) {
  const QFont font = textFont(TextStyle::base, kModeText_px);
  const bool supported = isSupportedCameraFormat(mode.format);
  // The trailing space separates this run from the next; the rate ends in one for the same reason.
  const QString size = QStringLiteral("%1 x %2 ").arg(mode.width).arg(mode.height);
  // A denominator of 0 reads as 0.00 fps rather than dividing by it.
  const QString rate = QString::number(mode.frameRate(), 'f', 2) + QStringLiteral(" fps ");
  const std::string_view name = input::videoFormatName(mode.format);
  // The length is passed along because a string_view need not end in a null character.
  const QString format = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  return {
      TextRun{size, font, supported ? kWhite : kDimmed},
      TextRun{rate, font, supported ? kGrey : kDimmed},
      TextRun{format, font, supported ? kWhite : kUnsupportedFormat},
  };
}

}  // namespace nrv::ui
