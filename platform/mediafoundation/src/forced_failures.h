#pragma once
// The table of framework calls that tests made to fail; every simulated call asks it first.

#include "nrv_mf/sim_camera_control.h"

namespace nrv::sim {

// S_OK, or the result the call must fail with now (which uses up one planned failure).
HRESULT forcedResult(SimCall call, const Guid* key = nullptr);

}  // namespace nrv::sim
