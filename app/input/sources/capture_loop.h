// The one capture loop every source kind runs on its worker thread: it handles the control
// messages (pause, resume, end, settings), answers single-frame requests, renders each frame
// the kind lends, gives the frame back and sends the result. A kind supplies only the four
// steps of its device: open, wait for a frame, lend it, stop.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "input/sources/capture_channel.h"
#include "input/sources/capture_settings.h"
#include "input/sources/lent_frame.h"

namespace nrv::input {

enum class FrameWait {
  ready,       // a frame waits to be lent
  none,        // the wait ran out (it blocked): look again
  retryLater,  // the device failed but may recover (said once by the kind): look again later
  failed,      // no further frame can come (said by the kind): the capture ends
};

// One source kind's device, driven by the loop on the worker's thread. The kind builds its
// library bindings on that thread too.
class CaptureSource {
 public:
  virtual ~CaptureSource() = default;
  // Starts the capture; false (after the kind's error line) when it could not, and then no
  // stop follows.
  virtual bool open(CaptureWorkerPort& port) = 0;
  // Waits a bounded time for the next frame.
  virtual FrameWait waitForFrame(CaptureWorkerPort& port) = 0;
  // Lends the frame the last wait reported ready; none when it cannot be used (the kind
  // says why, and has given it back).
  virtual std::optional<LentFrame> lendFrame(CaptureWorkerPort& port) = 0;
  // Stops the capture after a successful open, however the loop leaves; no frame is lent
  // any more.
  virtual void stop(CaptureWorkerPort& port) = 0;
};

struct CaptureLoopStart {
  std::filesystem::path rendererLibraryFolder;
  CaptureSettings settings;
  // How long a paused loop, or one after a wait that failed, blocks for a control message
  // before it looks again.
  std::chrono::milliseconds idleWait{100};
};

// Runs the source until an "end", the stop or a failed wait. Opens the renderer before the
// source, so a missing renderer starts no capture. Throws what the libraries throw (a
// missing library, an unknown code); the frame is given back and the source stopped first.
void runCaptureLoop(CaptureWorkerPort& port, CaptureSource& source, const CaptureLoopStart& start);

}  // namespace nrv::input
