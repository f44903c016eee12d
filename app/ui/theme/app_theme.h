#pragma once
// The application-wide dark theme: fonts, palette and the few style rules the widgets share.
#include "ui/theme/font_catalog.h"

class QApplication;

namespace nrv::ui {

// Loads the fonts and applies the palette, the default font and the shared style rules.
// Returns what the font loading found, for the caller to log.
FontLoadReport applyApplicationTheme(QApplication& application);

}  // namespace nrv::ui
