// The two instances render at the same time on two threads, while a third makes
// thumbnails and changes settings; each instance's results stay its own. Runs under
// ThreadSanitizer too.
#include "renderer_test_support.h"

#include <atomic>
#include <thread>

namespace nrv::renderer::testing {
namespace {

struct Job {
  uint8_t instance;
  int width;
  int height;
  std::vector<uint8_t> frame;
  Images expected;
  std::array<uint8_t, 7> expectedPixel{};
};

Job makeJob(uint8_t instance, int width, int height, uint8_t seed) {
  Job job{instance, width, height, {}, Images::all(width, height), {}};
  std::vector<YccPixel> pixels;
  for (int i = 0; i < width * height; ++i) {
    pixels.push_back(
        {uint8_t(16 + (i * seed) % 220), uint8_t(60 + i % 130), uint8_t(190 - i * 3 % 120)});
  }
  job.frame = encodePacked422(nrv_rocl_pixfmt_uyvy_422, width, height, pixels);
  EXPECT_EQ(render(job.frame, width, height, nrv_rocl_pixfmt_uyvy_422, job.expected,
                   {.instance = instance}),
            nrv_rocl_res_ok);
  EXPECT_EQ(GetPixelData(instance, 3, 2, job.expectedPixel.data(), job.expectedPixel.data() + 4),
            nrv_rocl_res_ok);
  return job;
}

TEST(Concurrency, TwoInstancesRenderAtOnceAndKeepTheirOwnResults) {
  requireLoaded();
  const FalseColorStop stop{0.0f, 1, 2, 3, 4};
  ASSERT_EQ(SetFalseColorMap(0, &stop, 1), nrv_rocl_res_ok);
  ASSERT_EQ(SetFalseColorMap(1, nullptr, 0), nrv_rocl_res_ok);
  ASSERT_EQ(ToggleLUT(0, false), nrv_rocl_res_ok);
  ASSERT_EQ(ToggleLUT(1, false), nrv_rocl_res_ok);
  // Different sizes, so a mix-up between the instances cannot go unseen.
  Job live = makeJob(0, 320, 180, 7);
  Job reference = makeJob(1, 200, 120, 13);

  constexpr int rounds = 12;
  std::atomic<int> failures{0};
  std::atomic<bool> done{false};
  const auto worker = [&](Job& job) {
    for (int round = 0; round < rounds; ++round) {
      Images images = Images::all(job.width, job.height);
      if (render(job.frame, job.width, job.height, nrv_rocl_pixfmt_uyvy_422, images,
                 {.instance = job.instance}) != nrv_rocl_res_ok ||
          images.picture != job.expected.picture || images.falseColor != job.expected.falseColor ||
          images.luma != job.expected.luma || images.yuvParade != job.expected.yuvParade ||
          images.vectorscope != job.expected.vectorscope) {
        ++failures;
      }
      std::array<uint8_t, 7> pixel{};
      if (GetPixelData(job.instance, 3, 2, pixel.data(), pixel.data() + 4) != nrv_rocl_res_ok ||
          pixel != job.expectedPixel) {
        ++failures;
      }
    }
  };
  // Settings of instance 0 change under its renders (intensity only: the LUT is off, so
  // results stay the same), and thumbnails run beside both.
  std::thread settings([&] {
    const auto frame = flatFrame(nrv_rocl_pixfmt_uyvy_422, 64, 36, {}, {200, 100, 150});
    std::vector<uint8_t> thumbnail(16 * 9 * 4);
    float intensity = 0.0f;
    while (!done) {
      UpdateLUTIntensity(0, intensity);
      intensity = intensity > 1.0f ? 0.0f : intensity + 0.1f;
      if (RenderThumbnail(frame.data(), {64, 36}, thumbnail.data(), {16, 9},
                          nrv_rocl_pixfmt_uyvy_422, 0) != nrv_rocl_res_ok) {
        ++failures;
      }
    }
  });
  std::thread first(worker, std::ref(live));
  std::thread second(worker, std::ref(reference));
  first.join();
  second.join();
  done = true;
  settings.join();
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace nrv::renderer::testing
