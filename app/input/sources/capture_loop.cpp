#include "input/sources/capture_loop.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "imaging/renderer/output_set_pool.h"
#include "imaging/renderer/render_settings.h"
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
  state.frameRequest->answer(
      RawFrame{std::vector<std::uint8_t>(view.bytes.begin(), view.bytes.end()),
               static_cast<int>(view.width), static_cast<int>(view.height), view.pixelFormat});
  state.frameRequest.reset();
}

// A marker's pixel in a frame of the given side; a position outside the picture reads the
// nearest pixel on its edge.
std::uint32_t pixelAt(double position, std::uint32_t side) {
  if (side == 0) return 0;
  const std::int32_t pixel = imaging::truncateToInt32(position * static_cast<double>(side));
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(pixel, 0, std::int64_t(side) - 1));
}

// The live markers' colours in the frame just rendered: the read-back of this worker's own
// instance holds that frame until the next render, so each sample travels with its frame.
std::vector<MarkerSample> sampleMarkers(imaging::RendererLibrary& renderer,
                                        const LiveMarkers& markers, const CaptureFrameView& view) {
  std::vector<MarkerSample> samples;
  for (const LiveMarker& marker : markers) {
    std::array<std::uint8_t, 4> rgba{};
    std::array<std::uint8_t, 3> yuv{};
    const nrv_rocl_result_e read = renderer.getPixelData(
        imaging::RendererInstance::live, pixelAt(marker.position.x, view.width),
        pixelAt(marker.position.y, view.height), rgba, yuv);
    if (read != nrv_rocl_res_ok) continue;
    samples.push_back(
        {marker.marker, marker.position,
         core::PixelColor{rgba[0], rgba[1], rgba[2], rgba[3], yuv[0], yuv[1], yuv[2]}});
  }
  return samples;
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
void handleFrame(LentFrame lent, LoopRenderer& renderer, CaptureWorkerPort& port,
                 CaptureWorkerState& state) {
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
    if (!renderer.starved)
      port.log(core::LogLevel::warning,
               "Every output image set is still in use; frames are skipped.");
    renderer.starved = true;
    return;
  }
  renderer.starved = false;
  const nrv_rocl_result_e result =
      renderCaptureFrame(renderer.library, state.settings, view, *outputs);
  // A frame the renderer refused is not shown, so it does not count as shown either.
  if (!state.renderFailures.rendered(port, result)) return;
  std::vector<MarkerSample> samples =
      sampleMarkers(renderer.library, state.settings.liveMarkers, view);
  FrameFigures figures = lent.figures();
  lent.giveBack();
  if (port.mustEnd()) return;
  port.sendFrame(FrameResult{
      .width = view.width,
      .height = view.height,
      .outputs = std::move(*outputs),
      .figures = std::move(figures),
      .renderStartTimeUs = renderStart,
      .markerSamples = std::move(samples),
  });
}

// Frames until the worker must end, the source fails or a frame cannot be read.
void captureFrames(CaptureWorkerPort& port, CaptureSource& source, const CaptureLoopStart& start,
                   LoopRenderer& renderer, CaptureWorkerState& state) {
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

}  // namespace

void runCaptureLoop(CaptureWorkerPort& port, CaptureSource& source, const CaptureLoopStart& start) {
  LoopRenderer renderer{imaging::RendererLibrary(start.rendererLibraryFolder),
                        imaging::OutputSetPool(), start.idleWait};
  renderer.library
      .open();  // throws for a missing renderer, before the device is started for nothing
  CaptureWorkerState state{start.settings};
  if (!source.open(port)) return;
  const SourceStopper stopper(source, port);
  captureFrames(port, source, start, renderer, state);
  state.renderFailures.finish(port);
}

}  // namespace nrv::input
