#pragma once
// The control maps the toolbar sends to the running capture workers (NDI video receiver, DeckLink
// capture, camera capture). The workers match each map by its keys and the kinds of its values,
// so the numbers here are always doubles, also when they are whole.
#include "core/state/geometry.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace nrv::ui {

// Posts one control map to every capture worker that runs; a worker that does not run is skipped.
using CaptureControlSender = std::function<void(const nlohmann::ordered_json& message)>;

// {"mTop", "mLeft", "mWidth", "mHeight", "mActive"} in frame pixels.
nlohmann::ordered_json maskMessage(const core::RectF& rect, bool active);

// {"zebra": {"enabled", "threshold"}}.
nlohmann::ordered_json zebraMessage(bool enabled, double threshold);

}  // namespace nrv::ui
