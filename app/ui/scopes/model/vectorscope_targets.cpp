#include "ui/scopes/model/vectorscope_targets.h"

#include <cmath>

namespace nrv::ui {

namespace {

struct ColourDifferenceCoefficients {
  double cR;  // U from R
  double cG;  // U from G
  double dG;  // V from G
  double dB;  // V from B
};

// U from B and V from R are 0.43922 (224/255 * 0.5) in every standard.
constexpr double kMaximumWeight = 0.43922;

ColourDifferenceCoefficients coefficients(core::YUVColorSpaces standard) {
  switch (standard) {
    case core::YUVColorSpaces::bt601:
      return {-0.14822, -0.29099, -0.36779, -0.07143};
    case core::YUVColorSpaces::bt2020:
      return {-0.12266, -0.31656, -0.40389, -0.03533};
    case core::YUVColorSpaces::bt709:
      break;
  }
  return {-0.10064, -0.33857, -0.39894, -0.04027};
}

}  // namespace

QPointF vectorscopeTargetPosition(const QColor& colour, core::YUVColorSpaces standard) {
  const ColourDifferenceCoefficients c = coefficients(standard);
  const double r = colour.red();
  const double g = colour.green();
  const double b = colour.blue();
  const double u = c.cR * r + c.cG * g + kMaximumWeight * b + 128.0;
  const double v = kMaximumWeight * r + c.dG * g + c.dB * b + 128.0;
  return {u, kVectorscopeFrameSide - v};
}

QColor seventyFivePercentOf(const QColor& colour) {
  const auto scaled = [](int component) { return static_cast<int>(std::lround(component * 0.75)); };
  return {scaled(colour.red()), scaled(colour.green()), scaled(colour.blue())};
}

}  // namespace nrv::ui
