// The capture loop over a source of the test's own that paints each frame a colour of its
// own, with the real renderer and texture slots: every result carries the colour-picker
// samples of the frame it was rendered from, every lent frame goes back once however the
// pass ends, and the source is stopped exactly when it was opened.

#include "input/sources/capture_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "imaging/renderer/renderer_library.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/texture_startup.h"
#include "input/sources/capture_worker_host.h"
#include "input/sources/tests/capture_test_support.h"

namespace nrv::input {
namespace {

using namespace std::chrono_literals;
using testing::processEventsUntil;

constexpr std::uint32_t kWidth = 32;
constexpr std::uint32_t kHeight = 16;

// Frame i is one flat colour, far from those of its neighbours.
core::PixelColor colourOf(std::int64_t index) {
  // Frame 0 is (20, 235, 0), frame 1 (57, 182, 91) and frame 2 (94, 129, 182). Red steps up by 37,
  // or back by 163 when the remainder wraps, so a sample taken from a neighbouring frame misses
  // the test's tolerance of 2 by far.
  const auto r = static_cast<std::uint8_t>(20 + (index * 37) % 200);
  const auto g = static_cast<std::uint8_t>(235 - (index * 53) % 200);
  const auto b = static_cast<std::uint8_t>((index * 91) % 256);
  return {r, g, b, 255, 0, 0, 0};
}

// The source counts on the worker's thread and the test reads on its own, hence the atomics.
// Shared ownership lets the test read the counts after the source is gone.
struct Counters {
  std::atomic<int> opened{0};
  std::atomic<int> stopped{0};
  std::atomic<int> lent{0};
  std::atomic<int> givenBack{0};
};

// What the source does at its steps.
struct Script {
  bool opens = true;
  // Compared with the index of the next frame, which starts at 0 and only grows, so -1 never
  // matches; 5 lets frames 0 to 4 through first.
  int framesBeforeFailing = -1;   // then the wait fails for good (-1: never)
  int framesBeforeThrowing = -1;  // then the wait throws (-1: never)
  bool refuseOddFrames = false;   // the kind finds odd frames unusable
};

class PaintedSource final : public CaptureSource {
 public:
  PaintedSource(Script script, std::shared_ptr<Counters> counters)
      : script_(script),
        counters_(std::move(counters)),
        pixels_(std::size_t(kWidth) * kHeight * 4) {}

  bool open(CaptureWorkerPort& port) override {
    // Counted before the outcome is known, so an opening that fails shows as opened 1 and stopped
    // 0.
    ++counters_->opened;
    if (!script_.opens) port.error("no such test device");
    return script_.opens;
  }
  FrameWait waitForFrame(CaptureWorkerPort& port) override {
    if (index_ == script_.framesBeforeThrowing)
      throw std::runtime_error("the test device went away");
    if (index_ == script_.framesBeforeFailing) {
      port.error("the test device failed");
      return FrameWait::failed;
    }
    std::this_thread::sleep_for(2ms);  // a device's pace; the next frame is ready at once
    return FrameWait::ready;
  }
  std::optional<LentFrame> lendFrame(CaptureWorkerPort&) override {
    const std::int64_t index = index_++;
    const core::PixelColor colour = colourOf(index);
    // One buffer of 32 x 16 x 4 = 2048 bytes is repainted for each frame, in the byte order blue,
    // green, red, alpha that the pixel format below declares.
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
      pixels_[i] = colour.b;
      pixels_[i + 1] = colour.g;
      pixels_[i + 2] = colour.r;
      pixels_[i + 3] = 255;
    }
    ++counters_->lent;
    // The timecode carries the frame index through the loop to the result, where the test reads it
    // back to know which colour to expect. The give-back callback holds its own reference to the
    // counters and does not need the source.
    LentFrame lent({pixels_, kWidth, kHeight, nrv_rocl_pixfmt_bgra_8888},
                   FrameFigures{.frameSize = {double(kWidth), double(kHeight)},
                                .timecode = core::NdiTimecode{index}},
                   [counters = counters_] { ++counters->givenBack; });
    // The frame is already counted as lent, so the counts agree only if dropping it here also
    // gives it back.
    if (script_.refuseOddFrames && index % 2 == 1) return std::nullopt;
    return lent;
  }
  void stop(CaptureWorkerPort&) override { ++counters_->stopped; }

 private:
  Script script_;
  std::shared_ptr<Counters> counters_;
  std::vector<std::uint8_t> pixels_;
  std::int64_t index_ = 0;
};

struct Delivered {
  std::int64_t index = 0;
  std::vector<MarkerSample> samples;
};

class CaptureLoopSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { imaging::testing::startRendererOnMainThread(); }
  void SetUp() override { ASSERT_TRUE(imaging::initializeRenderer(textures.channel, uiState)); }
  void TearDown() override {
    // The worker has to be gone before the texture channel it was given is shut down.
    host.stopNow();
    imaging::shutdownTextures(textures.channel);
  }

  void run(Script script, CaptureSettings settings = {}) {
    // The lambda copies the counters pointer, so a run keeps its own counters when the test
    // replaces the member for the next one. The source lives inside the worker function and is
    // destroyed when the loop returns or throws.
    host.start([script, settings, counters = counters](CaptureWorkerPort& port) {
      PaintedSource source(script, counters);
      runCaptureLoop(port, source, {imaging::testing::builtLibraryFolder(), settings, 20ms});
    });
  }
  bool ended() {
    return processEventsUntil([&] { return !host.isRunning(); }, 20000);
  }

  core::Observable<core::UIState> uiState;
  imaging::testing::TestTextures textures;
  std::shared_ptr<Counters> counters = std::make_shared<Counters>();
  std::vector<Delivered> delivered;
  // Declared last and so destroyed first: its callback writes to delivered, and its channel
  // belongs to textures.
  CaptureWorkerHost host{
      CaptureHostOptions{.workerName = "NRV test loop", .stopTimeout = 5s}, textures.channel,
      [this](const FrameResult& frame, std::chrono::microseconds) {
        // The optional must be set, and std::get would throw on another timecode type;
        // PaintedSource fills in an NdiTimecode for each frame.
        const auto timecode = std::get<core::NdiTimecode>(*frame.figures.timecode);
        delivered.push_back({timecode.units100ns, frame.markerSamples});
      }};
};

TEST_F(CaptureLoopSourceTest, EachResultCarriesTheColourOfItsOwnFrame) {
  CaptureSettings settings;
  // Each frame is flat, so both positions must give the same colour.
  settings.liveMarkers = {{1, {0.5, 0.5}}, {7, {0.0, 0.99}}};
  run(Script{}, settings);
  ASSERT_TRUE(processEventsUntil([&] { return delivered.size() >= 20; }, 30000));
  host.stop();
  ASSERT_TRUE(ended());
  for (const Delivered& frame : delivered) {
    // Asserted for each frame, which also makes the read of samples[1] after the loop valid.
    ASSERT_EQ(frame.samples.size(), 2u) << "frame " << frame.index;
    const core::PixelColor expected = colourOf(frame.index);
    for (const MarkerSample& sample : frame.samples) {
      SCOPED_TRACE("frame " + std::to_string(frame.index) + ", marker " +
                   std::to_string(sample.marker));
      EXPECT_NEAR(sample.color.r, expected.r, 2);
      EXPECT_NEAR(sample.color.g, expected.g, 2);
      EXPECT_NEAR(sample.color.b, expected.b, 2);
    }
  }
  EXPECT_EQ(delivered.front().samples[1].position, (core::PointF{0.0, 0.99}));
}

TEST_F(CaptureLoopSourceTest, MarkersFollowTheirControlMessage) {
  run(Script{});
  ASSERT_TRUE(processEventsUntil([&] { return !delivered.empty(); }, 30000));
  EXPECT_TRUE(delivered.back().samples.empty()) << "no marker yet";
  ASSERT_TRUE(host.sendControl(LiveMarkers{{3, {0.25, 0.25}}}));
  // Results rendered before the message may still arrive without samples, so the test waits for
  // the change instead of checking the next frame.
  ASSERT_TRUE(processEventsUntil([&] { return !delivered.back().samples.empty(); }, 5000));
  EXPECT_EQ(delivered.back().samples.front().marker, 3);
  ASSERT_TRUE(host.sendControl(LiveMarkers{}));
  ASSERT_TRUE(processEventsUntil([&] { return delivered.back().samples.empty(); }, 5000));
}

// However a run ends, every frame lent went back once, and the source was stopped once if
// and only if it opened.
TEST_F(CaptureLoopSourceTest, EveryLentFrameGoesBackOnceAndAnOpenedSourceIsStoppedOnce) {
  struct Case {
    const char* what;
    Script script;
    // False where the test has to stop the worker itself.
    bool endedByItself;
    int opened;
    int stopped;
  };
  const Case cases[] = {
      {"ended by a stop", Script{}, false, 1, 1},
      {"a device that does not open", Script{.opens = false}, true, 1, 0},
      {"a wait that fails", Script{.framesBeforeFailing = 5}, true, 1, 1},
      {"a wait that throws", Script{.framesBeforeThrowing = 5}, true, 1, 1},
      {"refused frames", Script{.refuseOddFrames = true}, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    counters = std::make_shared<Counters>();
    delivered.clear();
    run(c.script);
    if (!c.endedByItself) {
      // When odd frames are refused, four results reach at least frame 6, so frames 1, 3 and 5
      // have been refused by then.
      ASSERT_TRUE(processEventsUntil([&] { return delivered.size() >= 4; }, 30000));
      host.stop();
    }
    ASSERT_TRUE(ended());
    EXPECT_EQ(counters->opened, c.opened);
    EXPECT_EQ(counters->stopped, c.stopped);
    // Compared only after the worker has ended, since a frame may be out on loan while it runs.
    EXPECT_EQ(counters->givenBack.load(), counters->lent.load());
    if (c.script.refuseOddFrames) {
      for (const Delivered& frame : delivered)
        EXPECT_EQ(frame.index % 2, 0) << "a refused frame is not rendered";
    }
  }
}

}  // namespace
}  // namespace nrv::input
