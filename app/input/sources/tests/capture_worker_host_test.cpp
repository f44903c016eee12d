// The UI thread's side of a capture worker, with worker bodies of the test's own on real
// threads: log lines, frames and their hand-off to the textures, control messages, single
// frames, and every way a worker ends.

#include "input/sources/capture_worker_host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"
#include "input/sources/render_failure_run.h"
#include "input/sources/single_frame_reply.h"
#include "input/sources/tests/capture_test_support.h"

namespace nrv::input {
namespace {

using namespace std::chrono_literals;
using core::LogLevel;
using core::LogServices;
using imaging::RenderOutput;
using testing::LogWatch;
using testing::processEventsFor;
using testing::processEventsUntil;
namespace ids = imaging::texture_ids;

// These tests run small worker bodies on the host's own thread while the test plays the UI thread.
// A body talks through its CaptureWorkerPort: log lines and frames go out, control messages come
// in. What it sends shows up here once the event loop runs, which is why most checks follow
// processEventsUntil. Frames end in the texture slots and in the fixture's delivered list. A
// worker ends by returning, by throwing, by obeying the end message, or by noticing mustEnd, and
// state shared with it is read after it has ended unless it is atomic.
constexpr auto kModule = LogServices::camera;

// The prefixes and texts reappear word for word in the expected log lines. Both time limits are
// short because some tests wait for them to run out: the stop limit with a worker that ignores its
// messages, the single-frame limit with a paused one.
CaptureHostOptions testOptions() {
  return CaptureHostOptions{
      .workerName = "NRV test capture",
      .module = kModule,
      .errorPrefix = "Test Capture Error: ",
      .warningPrefix = "Test Capture Warning: ",
      .endedText = "Ended Capturing",
      .stuckText = "The test capture did not end in time.",
      .stopTimeout = 300ms,
      .singleFrameTimeout = 200ms,
  };
}

// Allocates images for the wanted outputs alone, so a test can tell a computed image from one that
// was not. The start time is the present moment, which gives the host something to measure the
// render duration from.
FrameResult frameOf(std::uint32_t width, std::uint32_t height,
                    std::initializer_list<RenderOutput> wanted) {
  const std::vector<RenderOutput> outputs(wanted);
  return FrameResult{.width = width,
                     .height = height,
                     .outputs = imaging::RenderOutputs::allocate(width, height, outputs),
                     .figures = {.frameRate = 25.0},
                     .renderStartTimeUs = systemClockNowUs()};
}

// Handles control messages until the worker must end.
void runUntilEnded(CaptureWorkerPort& port, CaptureWorkerState& state) {
  while (!state.ended) port.handleControls(state, 20ms);
}

// The host is the last member, so it is destroyed first, while the list, the counter and the
// textures that its callback and hand-off use still exist.
class CaptureWorkerHostTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(imaging::initializeRenderer(textures.channel, uiState)); }
  void TearDown() override {
    // The worker must be gone before the textures are shut down, so that no frame is handed to
    // slots on their way out.
    host.stopNow();
    imaging::shutdownTextures(textures.channel);
  }

  // The result of find is dereferenced unchecked, so the id must belong to a registered slot.
  const imaging::TextureSlot& slot(int id) const { return textures.registry.find(id)->value(); }
  // Runs the event loop while it waits, because the end of a worker is taken note of on this
  // thread.
  bool ended() {
    return processEventsUntil([&] { return !host.isRunning(); });
  }

  core::Observable<core::UIState> uiState;
  imaging::testing::TestTextures textures;
  LogWatch log;
  std::vector<std::pair<std::uint32_t, std::chrono::microseconds>> delivered;
  // The worker of the thousand-frame test reads this count from its own thread, which the plain
  // list does not allow. Sharing the pointer keeps the count alive for as long as the worker holds
  // it.
  std::shared_ptr<std::atomic<std::size_t>> deliveredCount =
      std::make_shared<std::atomic<std::size_t>>(0);
  CaptureWorkerHost host{
      testOptions(), textures.channel,
      [this](const FrameResult& frame, std::chrono::microseconds renderDuration) {
        delivered.emplace_back(frame.width, renderDuration);
        ++*deliveredCount;
      }};
};

TEST_F(CaptureWorkerHostTest, LogsWhatTheWorkerSaysAndThatItEnded) {
  host.start([](CaptureWorkerPort& port) {
    port.info("hello");
    port.error("bad frame");
    port.log(LogLevel::warning, "odd frame");
  });
  // Holds even if the body has already returned: the host counts as running until the event loop
  // has handled the end.
  EXPECT_TRUE(host.isRunning());
  ASSERT_TRUE(ended());
  EXPECT_TRUE(log.has(LogLevel::info, kModule, "hello"));
  EXPECT_TRUE(log.has(LogLevel::error, kModule, "Test Capture Error: bad frame"));
  EXPECT_TRUE(log.has(LogLevel::warning, kModule, "Test Capture Warning: odd frame"));
  EXPECT_TRUE(log.has(LogLevel::info, kModule, "Ended Capturing"));
  EXPECT_FALSE(host.sendControl(CaptureCommand::pause))
      << "no control reaches a worker that has ended";
}

TEST_F(CaptureWorkerHostTest, AWorkerThatThrowsIsReportedAndEnds) {
  // The exception must not leave the thread, which would terminate the program. Its text is logged
  // like any other error, and the usual ending line follows.
  host.start(
      [](CaptureWorkerPort&) { throw std::runtime_error("Unknown value for BMDDisplayMode: 7"); });
  ASSERT_TRUE(ended());
  EXPECT_TRUE(
      log.has(LogLevel::error, kModule, "Test Capture Error: Unknown value for BMDDisplayMode: 7"));
  EXPECT_TRUE(log.has(LogLevel::info, kModule, "Ended Capturing"));
}

TEST_F(CaptureWorkerHostTest, OnlyAWorkerThatEndsByItselfIsReportedAsEndedByItself) {
  int endedByItself = 0;
  // A second host with no frame callback but with one for a worker that ends without being asked
  // to.
  CaptureWorkerHost reporting(testOptions(), textures.channel, {}, [&] { ++endedByItself; });
  // This body logs an error and returns, so the callback is due once.
  reporting.start([](CaptureWorkerPort& port) { port.error("Invalid Pixel Format: 1915892016"); });
  ASSERT_TRUE(processEventsUntil([&] { return !reporting.isRunning(); }));
  EXPECT_EQ(endedByItself, 1);

  // The same host is started again, this time with a worker that ends because it is told to; the
  // count must stay at 1.
  reporting.start([](CaptureWorkerPort& port) {
    CaptureWorkerState state;
    runUntilEnded(port, state);
  });
  bool stopped = false;
  reporting.stop([&] { stopped = true; });
  ASSERT_TRUE(processEventsUntil([&] { return stopped; }));
  EXPECT_EQ(endedByItself, 1) << "a stop on request is no failure";
}

// A renderer that refuses frames over and over: one error when the failures start, one line
// with the count when they end, and none of the failed frames is sent on.
TEST_F(CaptureWorkerHostTest, RepeatedRenderFailuresAreLoggedOncePerRunWithACount) {
  host.start([](CaptureWorkerPort& port) {
    RenderFailureRun failures;
    const auto bad = nrv_rocl_res_invalid_parameters;
    // One good frame, five bad, one good, three bad. The second good frame closes the run of five,
    // and the run of three is still open when the list ends.
    const nrv_rocl_result_e results[] = {nrv_rocl_res_ok, bad, bad, bad, bad, bad,
                                         nrv_rocl_res_ok, bad, bad, bad};
    for (const nrv_rocl_result_e result : results) {
      // A frame is sent when rendered says that the result was good, which is true for two of the
      // ten.
      if (failures.rendered(port, result)) port.sendFrame(frameOf(4, 2, {RenderOutput::picture}));
    }
    // No good frame follows the last run, so its count of 3 is written here.
    failures.finish(port);
  });
  ASSERT_TRUE(ended());
  std::vector<std::pair<LogLevel, std::string>> lines;
  for (const core::LogEntry& entry : log.entries()) {
    // Without an escape character find returns npos, and substr then keeps the whole text.
    const std::string firstLine =
        entry.text.substr(0, entry.text.find('\x1B'));  // before the error record
    if (firstLine.find("failed to render") != std::string::npos)
      lines.emplace_back(entry.level, firstLine);
  }
  const std::string failure =
      "failed to render: [nrv_rocl_result_e.nrv_rocl_res_invalid_parameters]";
  const std::vector<std::pair<LogLevel, std::string>> expected = {
      {LogLevel::error, "Test Capture Error: " + failure},
      {LogLevel::warning, "Test Capture Warning: 5 frames in a row " + failure},
      {LogLevel::error, "Test Capture Error: " + failure},
      {LogLevel::warning, "Test Capture Warning: 3 frames in a row " + failure},
  };
  EXPECT_EQ(lines, expected) << log.dump();
  // An upper limit rather than an exact count, because the second good frame may replace the first
  // before the event loop takes it.
  EXPECT_LE(delivered.size(), 2u) << "only the frames that rendered are sent on";
}

TEST_F(CaptureWorkerHostTest, AFrameGoesToItsSlotsWithoutAWordToTheWorker) {
  // The worker fills this list without a lock, so the test reads it after the stop has completed.
  auto controls = std::make_shared<std::vector<CaptureControl>>();
  host.start([controls](CaptureWorkerPort& port) {
    port.sendFrame(frameOf(64, 36, {RenderOutput::picture, RenderOutput::lumaWaveform}));
    while (!port.mustEnd()) {
      // Waits up to 20 ms for a message and comes back empty if there is none, so mustEnd is
      // looked at regularly.
      if (auto message = port.nextControl(20ms)) {
        controls->push_back(*message);
        if (*message == CaptureControl{CaptureCommand::end}) return;
      }
    }
  });
  ASSERT_TRUE(processEventsUntil([&] { return !delivered.empty(); }));
  EXPECT_EQ(delivered.front().first, 64u);
  EXPECT_GE(delivered.front().second, 0us);
  EXPECT_EQ(slot(ids::picture).width, 64);
  EXPECT_EQ(slot(ids::picture).height, 36);
  EXPECT_NE(slot(ids::picture).image, nullptr);
  // The waveform has a size of its own, 580 by 256, whatever the frame's size; the picture takes
  // the frame's 64 by 36.
  EXPECT_EQ(slot(ids::lumaWaveform).width, 580);
  EXPECT_EQ(slot(ids::lumaWaveform).height, 256);
  EXPECT_EQ(slot(ids::falseColor).image, nullptr)
      << "an image that was not computed is not handed on";

  bool stopped = false;
  host.stop([&] { stopped = true; });
  ASSERT_TRUE(processEventsUntil([&] { return stopped; }));
  // The end message comes from the stop below the frame checks. Anything more in the list would
  // mean that the hand-off itself had sent something.
  const std::vector<CaptureControl> expected{CaptureCommand::end};
  EXPECT_EQ(*controls, expected)
      << "the images are the result's own: the worker is neither paused nor resumed";
  EXPECT_FALSE(log.has(LogLevel::warning, kModule, "The test capture did not end in time."));
}

TEST_F(CaptureWorkerHostTest, AWorkerPausedOnRequestStaysPausedWhileItsLastFrameIsHandedOn) {
  std::atomic<bool> sendFrame{false};
  auto state = std::make_shared<CaptureWorkerState>();
  host.start([&sendFrame, state](CaptureWorkerPort& port) {
    while (!state->ended) {
      port.handleControls(*state, 10ms);
      // The exchange clears the flag as it reads it, so one request gives one frame. The pause is
      // deliberately not looked at here, so the frame goes out even if the pause was handled
      // first.
      if (sendFrame.exchange(false)) port.sendFrame(frameOf(8, 8, {RenderOutput::picture}));
    }
  });
  host.sendControl(CaptureCommand::pause);
  sendFrame = true;  // a frame already under way when the pause was sent
  ASSERT_TRUE(processEventsUntil([&] { return !delivered.empty(); }));
  host.stop();
  ASSERT_TRUE(ended());
  // Handing the frame on must not resume a worker that was paused on request.
  EXPECT_TRUE(state->paused);
}

// A hand-off that paused the worker and then found the control queue full left it paused for
// good. Frames go on however full the queue is when one is handed on.
TEST_F(CaptureWorkerHostTest, AFullControlQueueCannotStopTheFrames) {
  // Two fill levels: one place left in the queue, and none.
  for (const std::size_t waiting :
       {CaptureChannel::controlDepth - 1, CaptureChannel::controlDepth}) {
    SCOPED_TRACE(waiting);
    delivered.clear();
    auto state = std::make_shared<CaptureWorkerState>();
    auto sentFirst = std::make_shared<std::atomic<bool>>(false);
    auto release = std::make_shared<std::atomic<bool>>(false);
    // The worker sends one frame, then leaves its messages unread until released, so the queue
    // keeps the fill level the test gives it. After that it reads messages and sends a frame about
    // every 5 ms.
    host.start([state, sentFirst, release](CaptureWorkerPort& port) {
      port.sendFrame(frameOf(8, 8, {RenderOutput::picture}));
      *sentFirst = true;
      while (!*release && !port.mustEnd())
        std::this_thread::sleep_for(1ms);  // reads no control meanwhile
      while (!state->ended) {
        // While paused there is nothing else to do, so it can wait for a message; otherwise it
        // takes what is there and goes straight on to the next frame.
        port.handleControls(*state, state->paused ? 20ms : 0ms);
        if (state->paused || state->ended) continue;
        port.sendFrame(frameOf(8, 8, {RenderOutput::picture}));
        std::this_thread::sleep_for(5ms);
      }
    });
    while (!*sentFirst) std::this_thread::sleep_for(1ms);
    // Every message must be accepted, including the one that takes the last place.
    for (std::size_t i = 0; i < waiting; ++i) ASSERT_TRUE(host.sendControl(ZebraChange{true, 0.5}));
    ASSERT_TRUE(processEventsUntil(
        [&] { return delivered.size() == 1; }));  // handed on with the queue full
    *release = true;
    // Four more frames after the first show that the worker kept sending once the queue had filled
    // up.
    EXPECT_TRUE(processEventsUntil([&] { return delivered.size() >= 5; }));
    host.stop();
    // The host is started again in the next round, so this worker must have ended first.
    ASSERT_TRUE(ended());
    EXPECT_FALSE(state->paused);
  }
}

TEST_F(CaptureWorkerHostTest, ControlMessagesReachTheWorkerInTheOrderSent) {
  auto state = std::make_shared<CaptureWorkerState>();
  host.start([state](CaptureWorkerPort& port) { runUntilEnded(port, *state); });
  EXPECT_TRUE(host.sendControl(ScopeKindSet{core::ScopeTypes::luma}));
  // The second set replaces the first. If the order were lost, luma could be what remains.
  EXPECT_TRUE(host.sendControl(ScopeKindSet{core::ScopeTypes::yuvParade}));
  EXPECT_TRUE(host.sendControl(core::SquareScopeTypes::diamond));
  EXPECT_TRUE(host.sendControl(ZebraChange{true, 0.5}));
  // The end message queues behind the four others, so they are applied before the loop stops.
  host.stop();
  ASSERT_TRUE(ended());
  EXPECT_EQ(state->settings.scopeKinds, ScopeKindSet{core::ScopeTypes::yuvParade});
  EXPECT_EQ(state->settings.app.squareScopeType, core::SquareScopeTypes::diamond);
  EXPECT_TRUE(state->settings.zebraEnabled);
}

TEST_F(CaptureWorkerHostTest, AWorkerThatDoesNotEndAfterEndIsStoppedAtOnce) {
  host.start([](CaptureWorkerPort& port) {
    while (!port.mustEnd()) std::this_thread::sleep_for(5ms);  // never reads its messages
  });
  bool stopped = false;
  // The end message stays unread. When the 300 ms stop limit has passed, the host logs the warning
  // and mustEnd turns true, which is what lets this body return.
  host.stop([&] { stopped = true; });
  // Both callbacks wait for one stop and run in the order given, so the first has already set the
  // flag.
  host.stop([&] { EXPECT_TRUE(stopped); });  // a second request waits for the same stop
  ASSERT_TRUE(processEventsUntil([&] { return stopped; }));
  EXPECT_FALSE(host.isRunning());
  EXPECT_TRUE(log.has(LogLevel::warning, kModule, "The test capture did not end in time."));
}

TEST_F(CaptureWorkerHostTest, ASingleFrameIsAnsweredOnceOrWithNone) {
  host.requestSingleFrame(
      [](std::optional<CapturedFrame> frame) { EXPECT_FALSE(frame) << "no worker runs"; });

  auto state = std::make_shared<CaptureWorkerState>();
  host.start([state](CaptureWorkerPort& port) {
    while (!state->ended) {
      port.handleControls(*state, 10ms);
      if (state->frameRequest && !state->paused) {
        // UYVY 4:2:2 takes two bytes per pixel, so a 2 by 2 frame is 2 * 2 * 2 = 8 bytes.
        state->frameRequest->answer(
            RawFrame{std::vector<std::uint8_t>(8, 3), 2, 2, nrv_rocl_pixfmt_uyvy_422});
        // Dropping the request keeps the next turn of the loop from answering it again.
        state->frameRequest.reset();
      }
    }
  });
  std::vector<std::optional<CapturedFrame>> answers;
  host.requestSingleFrame(
      [&](std::optional<CapturedFrame> frame) { answers.push_back(std::move(frame)); });
  ASSERT_TRUE(processEventsUntil([&] { return answers.size() == 1; }));
  ASSERT_TRUE(answers[0]);
  EXPECT_EQ(answers[0]->width, 2);
  EXPECT_EQ(*answers[0]->bytes, std::vector<std::uint8_t>(8, 3));

  // The pause is queued ahead of the request, so the worker is already paused when it reads the
  // request, and the 200 ms limit produces the empty answer.
  host.sendControl(
      CaptureCommand::pause);  // a paused worker does not answer: the request times out
  host.requestSingleFrame(
      [&](std::optional<CapturedFrame> frame) { answers.push_back(std::move(frame)); });
  ASSERT_TRUE(processEventsUntil([&] { return answers.size() == 2; }));
  EXPECT_FALSE(answers[1]);

  host.requestSingleFrame(
      [&](std::optional<CapturedFrame> frame) { answers.push_back(std::move(frame)); });
  // The answer must be there when this returns: no event loop runs before the count is checked.
  host.stopNow();
  ASSERT_EQ(answers.size(), 3u) << "a worker that ends answers what waits with none";
  EXPECT_FALSE(answers[2]);
  // Longer than the 200 ms request limit, so a late timeout of the third request would show up as
  // a fourth answer.
  processEventsFor(300);
  EXPECT_EQ(answers.size(), 3u) << "each request is answered once";
}

TEST_F(CaptureWorkerHostTest, FramesThatWaitAreReplacedByTheNewest) {
  std::atomic<bool> sent{false};
  host.start([&sent](CaptureWorkerPort& port) {
    // The width tells the frames apart: 10, 20, 30, 40 and 50. All five are sent before this
    // thread runs its event loop, so they meet while waiting.
    for (std::uint32_t i = 1; i <= 5; ++i)
      port.sendFrame(frameOf(10 * i, 10, {RenderOutput::picture}));
    sent = true;
    while (!port.mustEnd()) port.nextControl(20ms);
  });
  while (!sent) std::this_thread::sleep_for(1ms);  // the UI thread is busy meanwhile
  ASSERT_TRUE(processEventsUntil([&] { return !delivered.empty(); }));
  // Gives an older frame, had one been kept, time to arrive and spoil the count.
  processEventsFor(50);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered.front().first, 50u);
  host.stopNow();
  // Five sent and one delivered leaves four replaced. The log line with that number is looked for
  // after the worker has been stopped.
  EXPECT_EQ(host.skippedFrameCount(), 4u);
  EXPECT_TRUE(log.has(LogLevel::info, kModule,
                      "Frames replaced by newer ones before the display could take them: 4"));
}

// Every image of a thousand frames is freed once: those of unregistered slots at once, the
// replaced ones shortly after, the last ones with their slots (AddressSanitizer checks).
TEST_F(CaptureWorkerHostTest, AThousandFramesLeaveNoImageBehind) {
  // The square scopes and the slots after them are not shown in this test.
  imaging::shutdownTextures(textures.channel);
  // Slots below vectorscope are registered again and the rest stay unregistered, so every frame
  // carries both images that are shown and images that have nowhere to go.
  for (int id = 0; id < ids::vectorscope; ++id) imaging::registerTexture(textures.channel, id);

  constexpr std::size_t kFrames = 1000;
  host.start([taken = deliveredCount](CaptureWorkerPort& port) {
    // Frame i is followed by a wait until more than i frames were taken: after frame 0 the count
    // must reach 1. No frame can then replace another, which is why exactly 1000 are delivered.
    for (std::size_t i = 0; i < kFrames && !port.mustEnd(); ++i) {
      port.sendFrame(FrameResult{
          .width = 16, .height = 9, .outputs = imaging::RenderOutputs::allocateAll(16, 9)});
      // Each frame waits until the UI thread has taken it.
      while (*taken <= i && !port.mustEnd()) port.nextControl(1ms);
    }
  });
  // A weak pointer watches the image without keeping it alive.
  std::weak_ptr<const QImage> first;
  bool seen = false;
  const core::Subscription watch =
      textures.registry.watch(ids::picture, [&](const imaging::TextureSlot& shown) {
        // Later calls leave the pointer alone, so it stays with the image of the first call.
        if (!seen) first = shown.image;
        seen = true;
      });
  // A thousand round trips between two threads need a longer limit than the other waits.
  ASSERT_TRUE(processEventsUntil([&] { return !host.isRunning(); }, 60000));
  EXPECT_EQ(delivered.size(), kFrames);
  EXPECT_TRUE(processEventsUntil([&] { return first.expired(); }, 2000))
      << "a replaced image is let go";
  // The last picture has no successor, so its slot still holds it after the worker has ended.
  EXPECT_NE(slot(ids::picture).image, nullptr);
}

}  // namespace
}  // namespace nrv::input
