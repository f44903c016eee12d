#pragma once
// The CIE 1931 chromaticity diagram over the renderer's chromaticity texture, in the 276 x 276
// paint area: axes, grid and labels, the BT.601, BT.709 and BT.2020 gamut triangles, the spectral
// and Planckian loci, the D65 white point and, under the pointer, the nearest colour temperature.
#include "core/state/geometry.h"

#include <QPointF>
#include <QString>

#include <optional>

class QPainter;

namespace nrv::ui {

// Where a chromaticity point lies in the paint area: x from 0 at the plot frame's left edge
// (10) to 0.9 at its right edge (266), y from 0 at its bottom (266) to 0.9 at its top (10).
QPointF chromaticityDiagramPoint(core::PointF chromaticity);

// "6365K": a temperature rounded to whole kelvin.
QString colourTemperatureText(double kelvin);

void paintColourTemperature(QPainter& painter, const std::optional<core::PointF>& hover);

}  // namespace nrv::ui
