// What one camera frame costs from the framework's sample to the caller's buffer: the
// simulated camera renders the frame, the library copies it once while the caller waits.

#include <benchmark/benchmark.h>

#include <vector>

#include "norvantapro_camera_v2.h"
#include "nrv_mf/sim_camera_control.h"
#include "nrv_mf/test_pattern.h"

namespace {

using namespace nrv;
using mf::Guid;

void captureFrames(benchmark::State& state, const Guid& subtype, sim::PixelLayout layout) {
  const auto width = static_cast<std::uint32_t>(state.range(0));
  const auto height = static_cast<std::uint32_t>(state.range(1));
  sim::setCameras(
      {sim::SimCamera{u"Bench",
                      u"link:bench",
                      {sim::SimStream{{{mf::MFMediaType_Video, subtype, width, height, 30, 1}}}},
                      sim::SampleDelivery::onDemand}});
  if (initialize() != cr_ok || enumerateDevices() != cr_ok) {
    state.SkipWithError("the camera library did not start");
    return;
  }
  std::vector<std::uint8_t> buffer(sim::patternFrameBytes(layout, width, height));
  VideoStream target{static_cast<int32_t>(width),
                     static_cast<int32_t>(height),
                     0,
                     0,
                     buffer.size(),
                     buffer.data()};
  if (startCapture(0, 0, 0, &target) != cr_ok) {
    state.SkipWithError("capture did not start");
    return;
  }
  for (auto _ : state) {
    waitReceiveFrame(0);  // registers the wait
    sim::deliverSample(0);
    if (waitReceiveFrame(1000) != cr_frame_ready) state.SkipWithError("no frame");
    benchmark::DoNotOptimize(buffer.data());
  }
  stopCapture();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buffer.size()));
}

void BM_CaptureUyvy(benchmark::State& state) {
  captureFrames(state, mf::MFVideoFormat_UYVY, sim::PixelLayout::uyvy);
}
void BM_CaptureNv12(benchmark::State& state) {
  captureFrames(state, mf::MFVideoFormat_NV12, sim::PixelLayout::nv12);
}

BENCHMARK(BM_CaptureUyvy)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CaptureNv12)->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
