#pragma once
// The curves of the CIE 1931 chromaticity diagram: the spectral locus and the Planckian locus
// with its colour temperatures, and the temperature whose locus point lies nearest a point.
#include "core/state/geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace nrv::ui {

// 79 points of the spectral locus from 439.39 nm to 644.24 nm (400 + m * 260 / 99 nm for m = 15
// to 93), in increasing wavelength: the 2-degree colour-matching functions in the multi-lobe
// Gaussian fit of Wyman, Sloan and Shirley (2013).
std::span<const core::PointF> spectralLocus();

struct LocusEntry {
  double kelvin = 0.0;
  core::PointF chromaticity;
};

// 125 points of the Planckian locus, in increasing temperature: 25 from 1668 K to 2500 K, 75
// from 2501 K to 8000 K and 25 from 8001 K to 25000 K, each band's ends included, by the cubic
// approximation of Kim et al. (2002).
std::span<const LocusEntry> colourTemperatureLocusTable();

// The Planckian locus point at a temperature (1667 K to 25000 K).
core::PointF planckianLocusPoint(double kelvin);

// The index of the table entry nearest `point` in chromaticity units; the lower temperature on
// a tie. None for a table of fewer than two entries.
std::optional<std::size_t> nearestLocusIndex(std::span<const LocusEntry> table, core::PointF point);

}  // namespace nrv::ui
