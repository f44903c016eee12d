// What a simulated sender costs per frame: making the test pattern in its layout, handing the
// frame out and taking it back. A UHD sender at 60 frames a second has about 16 ms a frame.
#include <benchmark/benchmark.h>

#include "ndi_runtime.h"
#include "ndi_sim_control.h"

namespace {

void captureFrames(benchmark::State& state, uint32_t fourCC, int32_t width, int32_t height) {
  ndisim_reset();
  NdiSimSenderConfig config;
  ndisim_default_sender_config(&config);
  config.name = "BENCH";
  config.fourCC = fourCC;
  config.width = width;
  config.height = height;
  config.clock = ndisim_clock_manual;
  ndisim_add_sender(&config);
  NDIlib_recv_settings_t settings{};
  NDIlib_recv_instance_t receiver = NDIlib_recv_create_v3(&settings);
  const NDIlib_source_t source{"BENCH", nullptr};
  NDIlib_recv_connect(receiver, &source);
  for (auto _ : state) {
    ndisim_emit_frames("BENCH", ndisim_kind_video, 1);
    NDIlib_video_frame_v2_t frame{};
    if (NDIlib_recv_capture_v3(receiver, &frame, nullptr, nullptr, 1000) !=
        NDIlib_frame_type_video) {
      state.SkipWithError("no frame");
      break;
    }
    benchmark::DoNotOptimize(frame.data[0]);
    NDIlib_recv_free_video_v2(receiver, &frame);
  }
  NDIlib_recv_destroy(receiver);
  ndisim_reset();
}

BENCHMARK_CAPTURE(captureFrames, uyvy_uhd, NDIlib_FourCC_video_type_UYVY, 3840, 2160)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(captureFrames, bgra_uhd, NDIlib_FourCC_video_type_BGRA, 3840, 2160)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(captureFrames, nv12_uhd, NDIlib_FourCC_video_type_NV12, 3840, 2160)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(captureFrames, pa16_uhd, NDIlib_FourCC_video_type_PA16, 3840, 2160)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
