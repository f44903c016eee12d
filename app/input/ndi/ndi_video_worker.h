// The NDI video receiver worker: the capture loop over the service's receiver, with the
// worker's own binding of the NDI runtime. The source connects the receiver to one sender,
// lends each video frame it can render (after checking it) until recvFreeVideoV2, and
// disconnects the receiver however the loop ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "input/ndi/ndi_source.h"
#include "input/sources/capture_channel.h"
#include "input/sources/capture_settings.h"
#include "ndi_runtime.h"

namespace nrv::input {

struct NdiVideoStart {
  std::filesystem::path libraryFolder;
  std::filesystem::path rendererLibraryFolder;
  NDIlib_recv_instance_t receiver = nullptr;  // the service's; it outlives the worker
  NdiSource source;                           // a copy, so nothing points into the finder's list
  CaptureSettings settings;
};

// How long one capture may block, and how long an idle worker (paused, or after the receiver
// reported an error) blocks before it looks again; a control message ends either wait.
inline constexpr std::uint32_t ndiCaptureTimeoutMs = 200;
inline constexpr std::chrono::milliseconds ndiIdleWait{100};

// The worker's body (see runCaptureLoop). Throws what its libraries throw (a missing library,
// a frame type or FourCC the runtime does not list); a frame it holds is given back first.
void ndiVideoFrameLoop(CaptureWorkerPort& port, const NdiVideoStart& start);

}  // namespace nrv::input
