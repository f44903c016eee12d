#pragma once
// The colours of the application's dark theme, named by their role.
#include <QColor>

namespace nrv::ui::colors {

// Colour scheme.
inline constexpr QColor primary{0x15, 0x65, 0xE6};
inline constexpr QColor secondary{0x03, 0xDA, 0xC6};
inline constexpr QColor error{0xCF, 0x66, 0x79};
inline constexpr QColor surface{0x12, 0x12, 0x12};
inline constexpr QColor onSurface{0xFF, 0xFF, 0xFF};

// Selectable entries that follow the theme's state colour.
inline constexpr QColor entryFocused{0x09, 0x4E, 0xBD};
inline constexpr QColor entrySelected = primary;

// Window content: a gradient from the top-left to the bottom-right corner.
inline constexpr QColor windowGradientStart{0x05, 0x05, 0x05};
inline constexpr QColor windowGradientEnd{0x0F, 0x0F, 0x0F};
inline constexpr QColor titleBarBackground{0x05, 0x05, 0x05};

// Shared value slider.
inline constexpr QColor sliderActiveTrack = primary;
inline constexpr QColor sliderInactiveTrack{0x0F, 0x1D, 0x2B};

// Window buttons.
inline constexpr QColor closeButtonActive{0xFF, 0x52, 0x52};

// Title text accent ("PRO").
inline constexpr QColor titleAccent{0xD3, 0x11, 0x11};

// Processing statistics: behind the source (red) to keeping up (green), both at alpha 167.
inline constexpr QColor statisticsBehind{0xFF, 0x61, 0x45, 167};
inline constexpr QColor statisticsKeepingUp{0x75, 0xFF, 0x75, 167};

// Accent text.
inline constexpr QColor accentText{0x9E, 0x9E, 0x9E};

// Returns `colour` with its alpha replaced by `opacity` (0..1).
QColor withOpacity(QColor colour, double opacity);

}  // namespace nrv::ui::colors
