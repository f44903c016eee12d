// The NDI video receiver worker: on a thread of its own, with its own bindings of the NDI
// runtime and the renderer, it connects the service's receiver to one sender, takes each
// video frame, renders it with its settings into fresh images, gives the frame back and sends
// the images to the UI thread. It answers single-frame requests with a copy of the next
// frame it can render, and disconnects the receiver when it is told to end.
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

// The worker's body. Throws what its libraries throw (a missing library, a frame type or
// FourCC the runtime does not list); a frame it holds is given back first.
void ndiVideoFrameLoop(CaptureWorkerPort& port, const NdiVideoStart& start);

}  // namespace nrv::input
