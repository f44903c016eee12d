// Shared by the capture tests: the log watch and event-loop helpers of the imaging tests, what
// the program gives the capture services, and a plain pause of the test that keeps the event
// loop running.
#pragma once

#include "core/testing/event_loop.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "input/sources/tests/capture_test_services.h"

namespace nrv::input::testing {

using imaging::testing::LogWatch;
using nrv::testing::processEventsUntil;

// Runs the event loop for the given time.
inline void processEventsFor(int durationMs) {
  processEventsUntil([] { return false; }, durationMs);
}

}  // namespace nrv::input::testing
