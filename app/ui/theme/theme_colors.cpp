/*
 * Sets a colour's alpha from an opacity clamped to 0..1; 1.7 gives 1.
 */
#include "ui/theme/theme_colors.h"

#include <algorithm>

namespace nrv::ui::colors {

QColor withOpacity(QColor colour, double opacity) {
  colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  return colour;
}

}  // namespace nrv::ui::colors
