#pragma once
// The false-colour legend strip: the map's colour bands in the right half, from each stop's
// level up to the next stop's, and an IRE scale from 0 to 100 in steps of 5 with ticks in the
// left half. The strip shows -9 to 109 IRE from bottom to top.
#include "nrv_renderer_opencl.h"

#include <QSizeF>

#include <vector>

class QPainter;

namespace nrv::ui {

class FalseColorLegendPainter {
 public:
  // The stops the renderer was given; they are taken in ascending level order, and stops whose
  // level is not a number are left out, as the renderer does.
  explicit FalseColorLegendPainter(std::vector<FalseColorStop> stops);

  void paint(QPainter& painter, QSizeF size) const;

  // Where the level `ire` lies on a strip `height` high.
  static double levelY(double ire, double height);

 private:
  std::vector<FalseColorStop> stops_;
};

}  // namespace nrv::ui
