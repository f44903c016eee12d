/*
 * Chooses a colour standard from the settings or the frame size and gives standards their display
 * names.
 */
#include "ui/scopes/model/vectorscope_colour_standard.h"

namespace nrv::ui {

using core::YUVColorSpaces;

YUVColorSpaces vectorscopeColourStandard(const core::AppSettings& settings,
                                         const core::SourceStats& stats) {
  // An override that maps to a standard ends the choice here, and the frame size is not consulted.
  if (const auto overridden = core::yuvColorSpaceFor(settings.colorSpaceOverride)) {
    return *overridden;
  }
  const double width = stats.frameSize.width;
  const double height = stats.frameSize.height;
  YUVColorSpaces standard =
      width > 720 || height > 576 ? YUVColorSpaces::bt709 : YUVColorSpaces::bt601;
  // Checked last because such frames also pass the test above: 1920 x 1080 keeps BT.709, 3840 x
  // 2160 moves on to BT.2020.
  if (width > 1920 || height > 1080) {
    standard = YUVColorSpaces::bt2020;
  }
  return standard;
}

QString colourStandardLabel(YUVColorSpaces standard) {
  switch (standard) {
    case YUVColorSpaces::bt601:
      return QStringLiteral("BT.601");
    case YUVColorSpaces::bt709:
      return QStringLiteral("BT.709");
    case YUVColorSpaces::bt2020:
      return QStringLiteral("BT.2020");
  }
  return QStringLiteral("BT.709");
}

}  // namespace nrv::ui
