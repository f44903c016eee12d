#pragma once
// The simulated cameras' fixed facts: the demo set, and what each subtype means for the
// pictures and the pacing of a camera.

#include <chrono>

#include "nrv_mf/sim_camera_control.h"
#include "nrv_mf/test_pattern.h"

namespace nrv::sim {

// The pixel layout a subtype's samples are filled with; opaque for every subtype the test
// patterns do not render (MJPG and the other compressed ones).
PixelLayout layoutForSubtype(const Guid& subtype);

// One frame period of a free-running camera in this media type.
std::chrono::nanoseconds framePeriod(const SimMediaType& type);

}  // namespace nrv::sim
