/*
 * Computes the two curves of the chromaticity diagram and searches the temperature one. Both
 * tables are built on first use from closed formulas and then kept, so the returned spans stay
 * valid while the program runs. The temperature table takes its points from planckianLocusPoint,
 * and nearestLocusIndex scans whatever table it is handed.
 */
#include "ui/scopes/model/colour_temperature.h"

#include <array>
#include <cmath>

namespace nrv::ui {

namespace {

// One lobe of the fit: a Gaussian with its own width on each side of its peak.
double lobe(double wavelength, double peak, double widthBelow, double widthAbove) {
  // The distance from the peak is measured in widths: the lobe is 1 at the peak and about 0.61 one
  // width away on either side.
  const double t = (wavelength - peak) / (wavelength < peak ? widthBelow : widthAbove);
  return std::exp(-0.5 * t * t);
}

core::PointF spectralPoint(double nm) {
  const double x = 1.056 * lobe(nm, 599.8, 37.9, 31.0) + 0.362 * lobe(nm, 442.0, 16.0, 26.7) -
                   0.065 * lobe(nm, 501.1, 20.4, 26.2);
  const double y = 0.821 * lobe(nm, 568.8, 46.9, 40.5) + 0.286 * lobe(nm, 530.9, 16.3, 31.1);
  const double z = 1.217 * lobe(nm, 437.0, 11.8, 36.0) + 0.681 * lobe(nm, 459.0, 26.0, 13.8);
  const double sum = x + y + z;
  // Dividing by the sum removes the brightness and leaves only chromaticity; z is needed for the
  // sum alone.
  return {x / sum, y / sum};
}

constexpr int kFirstStep = 15;
constexpr int kLastStep = 93;

std::vector<core::PointF> makeSpectralLocus() {
  std::vector<core::PointF> points;
  for (int m = kFirstStep; m <= kLastStep; ++m) {
    points.push_back(spectralPoint(400.0 + m * 260.0 / 99.0));
  }
  return points;
}

struct Band {
  double from;
  double to;
  int count;
};
// The bands ascend without overlapping, which keeps the table sorted by temperature; the tie rule
// in nearestLocusIndex relies on that.
constexpr std::array<Band, 3> kBands{{{1668, 2500, 25}, {2501, 8000, 75}, {8001, 25000, 25}}};

std::vector<LocusEntry> makeLocusTable() {
  std::vector<LocusEntry> table;
  for (const Band& band : kBands) {
    for (int i = 0; i < band.count; ++i) {
      // Dividing by count - 1 makes the last point land on the band's end, so a band needs at
      // least two points. The first band steps by 832 / 24, about 34.67 K: 1668, 1702.67 and so on
      // up to 2500.
      const double kelvin = band.from + (band.to - band.from) * i / (band.count - 1);
      table.push_back({kelvin, planckianLocusPoint(kelvin)});
    }
  }
  return table;
}

double cubic(double t, double a, double b, double c, double d) {
  // Horner's form of a*t^3 + b*t^2 + c*t + d.
  return ((a * t + b) * t + c) * t + d;
}

}  // namespace

std::span<const core::PointF> spectralLocus() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const std::vector<core::PointF> points = makeSpectralLocus();
  return points;
}

std::span<const LocusEntry> colourTemperatureLocusTable() {
  static const std::vector<LocusEntry> table = makeLocusTable();
  return table;
}

core::PointF planckianLocusPoint(double kelvin) {
  // x is a cubic in the reciprocal temperature and y a cubic in that x, so x has to come first.
  // For 6500 K this gives about (0.3135, 0.3237).
  const double k = 1.0 / kelvin;
  const double x = kelvin <= 4000.0 ? cubic(k, -0.2661239e9, -0.2343589e6, 0.8776956e3, 0.179910)
                                    : cubic(k, -3.0258469e9, 2.1070379e6, 0.2226347e3, 0.240390);
  double y = 0.0;
  // y has one more split than x: 2222 K divides the range that shares a single x formula up to
  // 4000 K.
  if (kelvin <= 2222.0) {
    y = cubic(x, -1.1063814, -1.34811020, 2.18555832, -0.20219683);
  } else if (kelvin <= 4000.0) {
    y = cubic(x, -0.9549476, -1.37418593, 2.09137015, -0.16748867);
  } else {
    y = cubic(x, 3.0817580, -5.87338670, 3.75112997, -0.37001483);
  }
  return {x, y};
}

std::optional<std::size_t> nearestLocusIndex(std::span<const LocusEntry> table,
                                             core::PointF point) {
  if (table.size() < 2) {
    return std::nullopt;
  }
  std::size_t nearest = 0;
  // Starting at infinity lets the first entry with a finite distance win. If no distance is
  // finite, index 0 is returned.
  double best = INFINITY;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const double distance =
        std::hypot(table[i].chromaticity.x - point.x, table[i].chromaticity.y - point.y);
    if (distance < best) {  // strictly nearer: a tie keeps the lower temperature
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace nrv::ui
