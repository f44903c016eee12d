// The DeckLink capture worker: the capture loop over one DeckLink device, with the worker's
// own binding of the DeckLink library. The device side starts the capture, follows the
// stream's format, waits for each frame, lends it until releaseVideoFrame and stops the
// capture however the loop ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "input/sources/capture_channel.h"
#include "input/sources/capture_settings.h"

namespace nrv::input {

struct DeckLinkCaptureStart {
  std::filesystem::path libraryFolder;
  std::filesystem::path rendererLibraryFolder;
  std::int64_t persistentId = 0;
  CaptureSettings settings;
};

// How long one wait for a frame may block, and how long an idle worker (paused, or after a
// wait that failed at once) blocks before it looks again.
inline constexpr std::int32_t deckLinkFrameWaitMs = 100;
inline constexpr std::chrono::milliseconds deckLinkIdleWait{100};

// The worker's body (see runCaptureLoop). A format the renderer cannot read ends it.
void deckLinkCaptureLoop(CaptureWorkerPort& port, const DeckLinkCaptureStart& start);

}  // namespace nrv::input
