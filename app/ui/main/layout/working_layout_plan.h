#pragma once
// Where the working layout puts its pieces for a body of a given size. Pure geometry, so the
// rules (narrow below 1.3, the scope columns, the audio meter's room) are tested without widgets.
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>

namespace nrv::ui {

inline constexpr double kNarrowAspectBelow = 1.3;  // width / height below this is narrow
inline constexpr double kAudioMeterWidth = 125.0;
inline constexpr int kScopePanelCount = 3;
// A waveform panel is scaled to its slot keeping this aspect (600 wide, header and scope 306 high).
inline constexpr double kScopePanelAspect = 600.0 / 306.0;

struct WorkingLayoutPlan {
  bool narrow = false;
  int scopeColumns = 3;
  double scopeWidth = 0.0;  // S: the width of each waveform panel
  // The upper area's left part: the picture column beside the side panels.
  QRectF pictureAndPanels;
  // The square scope: beside pictureAndPanels in the wide layout, in the second bottom row in
  // the narrow one.
  QRectF squareScope;
  std::array<QRectF, kScopePanelCount> scopePanels;
  std::optional<QRectF> audioMeter;  // only while the meter is enabled

  friend bool operator==(const WorkingLayoutPlan&, const WorkingLayoutPlan&) = default;
};

bool isNarrowLayout(QSizeF body);

WorkingLayoutPlan planWorkingLayout(QSizeF body, bool audioLevelEnabled);

}  // namespace nrv::ui
