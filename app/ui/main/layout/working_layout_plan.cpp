#include "ui/main/layout/working_layout_plan.h"

#include <algorithm>

namespace nrv::ui {

bool isNarrowLayout(QSizeF body) {
  // An empty body (before the first layout pass) counts as wide, the shape of the start size.
  if (body.height() <= 0.0) {
    return false;
  }
  return body.width() / body.height() < kNarrowAspectBelow;
}

WorkingLayoutPlan planWorkingLayout(QSizeF body, bool audioLevelEnabled) {
  const double width = std::max(0.0, body.width());
  const double height = std::max(0.0, body.height());
  WorkingLayoutPlan plan;
  plan.narrow = isNarrowLayout(body);
  plan.scopeColumns = plan.narrow ? 2 : 3;
  // Only the wide layout gives up room for the meter; the narrow one puts it after the square
  // scope.
  const double meterRoom = !plan.narrow && audioLevelEnabled ? kAudioMeterWidth : 0.0;
  plan.scopeWidth = std::max(0.0, width - meterRoom) / plan.scopeColumns;

  const double s = plan.scopeWidth;
  const double rowHeight = s / kScopePanelAspect;
  const int rows = plan.narrow ? 2 : 1;
  // The bottom rows keep their content's height; the upper area takes what is left.
  const double upperHeight = std::max(0.0, height - rows * rowHeight);
  const double firstRowTop = upperHeight;

  if (plan.narrow) {
    plan.pictureAndPanels = QRectF(0, 0, width, upperHeight);
    plan.scopePanels[0] = QRectF(0, firstRowTop, s, rowHeight);
    plan.scopePanels[1] = QRectF(s, firstRowTop, s, rowHeight);
    const double secondRowTop = firstRowTop + rowHeight;
    plan.scopePanels[2] = QRectF(0, secondRowTop, s, rowHeight);
    plan.squareScope = QRectF(s, secondRowTop, s / 2.0, rowHeight);
    if (audioLevelEnabled) {
      plan.audioMeter = QRectF(s * 1.5, secondRowTop, kAudioMeterWidth, rowHeight);
    }
  } else {
    // Upper area: flex 2 for the picture and side panels, flex 1 for the square scope.
    const double leftWidth = width * 2.0 / 3.0;
    plan.pictureAndPanels = QRectF(0, 0, leftWidth, upperHeight);
    plan.squareScope = QRectF(leftWidth, 0, width - leftWidth, upperHeight);
    for (int i = 0; i < kScopePanelCount; ++i) {
      plan.scopePanels[i] = QRectF(i * s, firstRowTop, s, rowHeight);
    }
    if (audioLevelEnabled) {
      plan.audioMeter = QRectF(kScopePanelCount * s, firstRowTop, kAudioMeterWidth, rowHeight);
    }
  }
  return plan;
}

}  // namespace nrv::ui
