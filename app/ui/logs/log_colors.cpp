/*
 * Turns log levels, modules and colour modifiers into the colours that the log viewer paints. The
 * two tag functions first ask the core log code for the modifier of a level or module, then pass
 * it to displayColor(), so one switch holds the whole palette.
 */
#include "ui/logs/log_colors.h"

namespace nrv::ui {

QColor displayColor(core::LogFormatModifiers modifier) {
  using M = core::LogFormatModifiers;
  switch (modifier) {
    case M::colorBlack:
      return QColor::fromRgba(0xFF000000);
    case M::colorRed:
      return QColor::fromRgba(0xFFF44336);
    case M::colorGreen:
      return QColor::fromRgba(0xFFC3E885);
    case M::colorYellow:
      return QColor::fromRgba(0xFFFFCB5E);
    case M::colorBlue:
      return QColor::fromRgba(0xFF1A5DDB);
    case M::colorMagenta:
      return QColor::fromRgba(0xFFFF1493);
    case M::colorCyan:
      return QColor::fromRgba(0xFF89DDFF);
    case M::colorWhite:
      return QColor::fromRgba(0xFFFFFFFF);
    case M::colorDarkOrange:
      return QColor::fromRgba(0xFFFF8C00);
    case M::colorBrightPink:
      return QColor::fromRgba(0xFFD81B60);
    case M::colorBrBlack:
      return QColor::fromRgba(0xFF9E9E9E);
    case M::colorBrRed:
      return QColor::fromRgba(0xFFB71C1C);
    case M::colorBrGreen:
      return QColor::fromRgba(0xFFC3E885);
    case M::colorBrYellow:
      return QColor::fromRgba(0xFFFF6F00);
    case M::colorBrBlue:
      return QColor::fromRgba(0xFF0D47A1);
    case M::colorBrMagenta:
      return QColor::fromRgba(0xFF880E4F);
    case M::colorBrCyan:
      return QColor::fromRgba(0xFF006064);
    case M::colorBrWhite:
      // Alpha is the first byte: 0xB3 is 179 of 255, so this white is about 70% opaque.
      return QColor::fromRgba(0xB3FFFFFF);
  }
  // A modifier without a case above ends up here and is shown as opaque white.
  return QColor::fromRgba(0xFFFFFFFF);
}

std::optional<QColor> levelTagColor(core::LogLevel level) {
  // Checked first, so that modifierOf() is called only for a level that has a modifier.
  if (!core::hasModifier(level)) return std::nullopt;
  return displayColor(core::modifierOf(level));
}

QColor moduleTagColor(core::LogServices module) { return displayColor(core::modifierOf(module)); }

}  // namespace nrv::ui
