// The DeckLink capture worker: on a thread of its own, with its own bindings of the DeckLink
// and renderer libraries, it starts the capture of one device, follows the stream's format,
// waits for each frame, renders it with its settings into fresh images, gives the frame back
// and sends the images to the UI thread. It answers single-frame requests with a copy of the
// next frame, and stops the capture however it ends.
#pragma once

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

// The worker's body. Throws what its libraries throw (a missing library, an unknown code);
// the capture is stopped and the frame given back first.
void deckLinkCaptureLoop(CaptureWorkerPort& port, const DeckLinkCaptureStart& start);

}  // namespace nrv::input
