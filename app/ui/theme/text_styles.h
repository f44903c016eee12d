#pragma once
// The shared text styles: one base (white "OpenSans" 25) and the styles derived from it.
#include <QColor>
#include <QFont>

namespace nrv::ui {

enum class TextStyle {
  base,
  small,  // title and status texts
  medium,
  large,
  light,      // shutdown screen
  accent,     // accent family in grey
  mono,       // statistics
  monoLight,  // base of the timecode style
  timecode,
};

// The style's font; sizes are logical pixels.
QFont textFont(TextStyle style);
// The style's font at another size, as the panels use them ("small style, size 14").
QFont textFont(TextStyle style, int pixelSize);
QColor textColor(TextStyle style);

}  // namespace nrv::ui
