// What handing a rendered UHD picture to its texture slot costs on the UI thread: the image
// adopts the buffer, so the cost must not grow with the frame size.
#include <benchmark/benchmark.h>

#include "imaging/textures/frame_sender.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_interface.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"

namespace nrv::imaging {
namespace {

void sendFramesOfSize(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  TextureRegistry registry;
  TextureInterface channel(registry);
  registerTexture(channel, texture_ids::picture);
  for (auto _ : state) {
    state.PauseTiming();
    NativeBuffer frame = NativeBuffer::allocateZeroed(static_cast<std::size_t>(width) * height * 4);
    state.ResumeTiming();
    sendFrameToRenderer(channel, texture_ids::picture, std::move(frame), width, height);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(sendFramesOfSize)->Args({580, 256})->Args({1920, 1080})->Args({3840, 2160});

}  // namespace
}  // namespace nrv::imaging

BENCHMARK_MAIN();
