#pragma once

#include <chrono>
#include <functional>

#include "core/state/geometry.h"

class QWidget;

namespace nrv::imaging {

// The centred third of a 1920 x 1080 frame: the mask a scope view starts with.
inline constexpr core::RectF defaultMaskRect{640.0, 360.0, 1280.0, 720.0};
inline constexpr std::chrono::milliseconds defaultMaskDelay{50};

// defaultMaskDelay after this call, sets the mask rectangle to defaultMaskRect if the view
// still exists and is shown then.
void scheduleDefaultMask(QWidget* scopeView, std::function<void(const core::RectF&)> setMaskRect);

}  // namespace nrv::imaging
