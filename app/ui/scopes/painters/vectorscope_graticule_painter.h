#pragma once
// The vectorscope graticule on its 276 x 276 canvas: the skin-tone line, the six colour-bar
// targets with a line to the centre, a 100 % box and a 75 % box, optionally the SMPTE I/Q
// boxes, and the target labels. The graticule is always drawn at scale 1: the zoom of the
// scope only enlarges the picture under it, like a gain, so targets keep their places.
#include "core/settings/settings_enums.h"

class QPainter;

namespace nrv::ui {

inline constexpr double kVectorscopeCanvasSide = 276.0;
// The texture spans 10..266 on both axes at scale 1, so the scope centre is (138, 138).
inline constexpr double kVectorscopeCanvasCentre = kVectorscopeCanvasSide / 2.0;
// The skin-tone line points up and to the left, 124 degrees from +U.
inline constexpr double kSkinToneAngleRad = -2.164208;

struct VectorscopeGraticuleOptions {
  core::YUVColorSpaces standard = core::YUVColorSpaces::bt709;
  bool colouredBoxes = true;   // boxes in the target colours, else white
  bool showSmpteBoxes = true;  // the +Q, +I and -I targets and labels

  friend bool operator==(const VectorscopeGraticuleOptions&,
                         const VectorscopeGraticuleOptions&) = default;
};

void paintVectorscopeGraticule(QPainter& painter, const VectorscopeGraticuleOptions& options);

}  // namespace nrv::ui
