#pragma once
// The colour of each colour-picker marker (numbers 1 to 9), wherever it is drawn, and the text
// form of a sampled colour.
#include "core/state/color_picker_data.h"

#include <QColor>
#include <QString>

namespace nrv::ui {

// The palette colour of marker `markerNumber`; grey for a number outside 1 to 9.
QColor markerColour(int markerNumber);

// "R: 1 G: 2 B: 3\nY: 4 U: 5 V: 6" (alpha is left out).
QString pixelColorText(const core::PixelColor& color);

}  // namespace nrv::ui
