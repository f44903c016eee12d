#include "input/sources/capture_loop.h"

#include <string>
#include <vector>

#include "imaging/renderer/output_set_pool.h"
#include "imaging/renderer/renderer_library.h"
#include "input/sources/capture_render.h"
#include "input/sources/single_frame_reply.h"

namespace nrv::input {
namespace {

// Stops the source when the loop leaves, however it leaves.
class SourceStopper {
 public:
  SourceStopper(CaptureSource& source, CaptureWorkerPort& port) : source_(source), port_(port) {}
  ~SourceStopper() {
    try {
      source_.stop(port_);
    } catch (...) {
      // The library went missing; there is nothing left to stop.
    }
  }
  SourceStopper(const SourceStopper&) = delete;
  SourceStopper& operator=(const SourceStopper&) = delete;

 private:
  CaptureSource& source_;
  CaptureWorkerPort& port_;
};

void answerFrameRequest(CaptureWorkerState& state, const CaptureFrameView& view) {
  if (!state.frameRequest) return;
  state.frameRequest->answer(RawFrame{std::vector<std::uint8_t>(view.bytes.begin(), view.bytes.end()),
                                      static_cast<int>(view.width), static_cast<int>(view.height),
                                      view.pixelFormat});
  state.frameRequest.reset();
}

// What one run of the loop renders with: the renderer binding and the pool of image sets
// the live instance renders into.
struct LoopRenderer {
  imaging::RendererLibrary library;
  imaging::OutputSetPool pool;
  std::chrono::milliseconds poolWait;
  bool starved = false;  // the last frame found no free image set: said once a run of them
};

// One frame: the single-frame answer, the render and the result. The frame goes back to its
// owner before the result is sent.
void handleFrame(LentFrame lent, LoopRenderer& renderer, CaptureWorkerPort& port, CaptureWorkerState& state) {
  const CaptureFrameView view = lent.view();
  if (view.pixelFormat == nrv_rocl_pixfmt_none) {
    port.error("Invalid Pixel Format: " + std::to_string(lent.figures().fourCC.value_or(0)));
    state.ended = true;
    return;
  }
  answerFrameRequest(state, view);
  const std::int64_t renderStart = systemClockNowUs();
  const std::vector<imaging::RenderOutput> wanted = wantedOutputs(state.settings);
  std::optional<imaging::RenderOutputs> outputs =
      renderer.pool.take(view.width, view.height, wanted, renderer.poolWait);
  if (!outputs) {
    // Every set is still shown or waits to be: this frame is skipped, the next one renders.
    if (!renderer.starved) port.log(core::LogLevel::warning, "Every output image set is still in use; frames are skipped.");
    renderer.starved = true;
    return;
  }
  renderer.starved = false;
  const nrv_rocl_result_e result = renderCaptureFrame(renderer.library, state.settings, view, *outputs);
  // Sent after a failed render too: the statistics follow the source either way.
  if (result != nrv_rocl_res_ok) port.error(renderFailureText(result));
  FrameFigures figures = lent.figures();
  lent.giveBack();
  if (port.mustEnd()) return;
  port.sendFrame(FrameResult{
      .width = view.width,
      .height = view.height,
      .outputs = std::move(*outputs),
      .figures = std::move(figures),
      .renderStartTimeUs = renderStart,
  });
}

}  // namespace

void runCaptureLoop(CaptureWorkerPort& port, CaptureSource& source, const CaptureLoopStart& start) {
  LoopRenderer renderer{imaging::RendererLibrary(start.rendererLibraryFolder), imaging::OutputSetPool(),
                        start.idleWait};
  renderer.library.open();  // throws for a missing renderer, before the device is started for nothing
  CaptureWorkerState state{start.settings};
  if (!source.open(port)) return;
  const SourceStopper stopper(source, port);
  while (true) {
    port.handleControls(state, state.paused ? start.idleWait : std::chrono::milliseconds{0});
    if (state.ended) return;
    if (state.paused) continue;
    const FrameWait waited = source.waitForFrame(port);
    if (waited == FrameWait::failed) return;
    if (waited == FrameWait::none) continue;
    if (waited == FrameWait::retryLater) {
      // A wait that fails at once is not tried again at once.
      port.handleControls(state, start.idleWait);
      continue;
    }
    std::optional<LentFrame> lent = source.lendFrame(port);
    if (!lent) continue;
    // An "end" or "pause" that came during the wait: no render for this frame.
    port.handleControls(state);
    if (state.ended) return;
    if (state.paused) continue;
    handleFrame(std::move(*lent), renderer, port, state);
  }
}

}  // namespace nrv::input
