// Following the input's format, and capture with the driver's threads running free.

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "decklink_fixture.h"

namespace nrv::native::decklink::testing {
namespace {

using api::fourcc;

// Unsigned, because the tests compare it with format values cast to std::uint32_t.
constexpr std::uint32_t kR210 = 0x72323130;

sim::SimSignal uhdRgb10() {
  sim::SimSignal signal;
  signal.mode = static_cast<api::DisplayMode>(fourcc("4k60"));
  signal.colorModel = sim::ColorModel::rgb444;
  signal.bitDepth = 10;
  return signal;
}

class FormatChangeTest : public DeckLinkTest {};

// The switch is checked from three sides: the log lines, the simulated input's own status, and the
// state and frame the library hands out.
TEST_F(FormatChangeTest, ANewSignalSwitchesTheInputAndIsReportedOnce) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  const int enablesBefore = sim::inputStatus(kDeviceId).enableCount;
  DeckLinkFrame* frame = nullptr;
  requestWaitFrame(0, &frame);
  // Empties the log, so that the comparison below sees the lines of the switch and not those of
  // the start.
  takeLog();
  sim::changeSignal(kDeviceId, uhdRgb10());
  ASSERT_EQ(sim::deliverFrames(kDeviceId, 1), 1) << "the restarted input delivers the new signal";

  // Vector equality checks the order, the levels and the number of lines, so an additional or
  // repeated line fails the test as well.
  const std::vector<LogLine> expected = {
      {kInfo, "Video Input Format Changed"},
      {kInfo, "Input field dominance changed to: "},
      {kInfo, "progressive"},
      {kInfo, "Input color space changed to: "},
      {kInfo, "RGB444, "},
      {kInfo, "10-bit depth"},
      {kInfo, "Input display mode changed to: 2160p60"},
      {kInfo, "restarting streams..."},
  };
  EXPECT_EQ(takeLog(), expected);

  const sim::SimInputStatus status = sim::inputStatus(kDeviceId);
  EXPECT_EQ(static_cast<std::uint32_t>(status.pixelFormat), kR210);
  EXPECT_EQ(static_cast<std::uint32_t>(status.mode), fourcc("4k60"));
  // Exactly one more enable: the input was switched once, not once per changed property.
  EXPECT_EQ(status.enableCount, enablesBefore + 1);
  EXPECT_TRUE(status.streaming);

  // Kept in a variable because reading the state takes the changed flag with it: this first read
  // gives true and the second one, below, gives false.
  State state = streamState();
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(static_cast<std::uint32_t>(state.pixelFormat), kR210);
  EXPECT_EQ(static_cast<std::uint32_t>(state.displayMode), fourcc("4k60"));
  // 1000 ticks at 60000 ticks per second are 1/60 s, which matches the 60 frames per second of the
  // new mode.
  EXPECT_EQ(state.frameDuration, 1000);
  EXPECT_EQ(state.timeScale, 60000);
  EXPECT_EQ(state.fieldDominance, 0x70726F67);  // progressive
  EXPECT_FALSE(streamState().changed);

  ASSERT_EQ(requestWaitFrame(0, &frame), 0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width, 3840);
  EXPECT_EQ(frame->pixelFormat, kR210);
  // Four bytes per pixel and no padding at the end of the row: 3840 * 4 = 15360 bytes.
  EXPECT_EQ(frame->rowBytes, 3840 * 4);
}

// A refused format still counts as a change: the log gets a warning and the flag is raised, but
// the pixel format in the state stays and the input is not enabled again.
TEST_F(FormatChangeTest, ADepthWithoutAPixelFormatIsRefusedAndTheFormatStays) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  const int enablesBefore = sim::inputStatus(kDeviceId).enableCount;
  sim::SimSignal signal;
  signal.bitDepth = 12;  // YCbCr 4:2:2 at 12 bits
  sim::changeSignal(kDeviceId, signal);
  sim::deliverFrames(kDeviceId, 1);
  EXPECT_TRUE(hasFailureLine(takeLog(), kWarning, com::E_FAIL));
  const State state = streamState();
  EXPECT_TRUE(state.changed);
  EXPECT_EQ(state.pixelFormat, 0x32767579);
  // An unchanged count shows that the input was left running as it was, not enabled again with the
  // old format.
  EXPECT_EQ(sim::inputStatus(kDeviceId).enableCount, enablesBefore);
}

TEST_F(FormatChangeTest, ADualStreamSignalSetsTheThreeDFlag) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  sim::SimSignal signal;
  signal.mode = static_cast<api::DisplayMode>(fourcc("Hp25"));
  signal.dualStream3d = true;
  sim::changeSignal(kDeviceId, signal);
  sim::deliverFrames(kDeviceId, 1);
  EXPECT_TRUE(contains(takeLog(), kInfo, " (3D)"));
  // The same value is expected in the state reported to the caller and, below, in the flags of the
  // simulated input, so the two cannot drift apart.
  EXPECT_EQ(streamState().inputFlags, 3);
  EXPECT_EQ(sim::inputStatus(kDeviceId).flags, 3u);
}

// These four calls are not essential to the switch: a failure of one of them costs a warning, and
// the new pixel format must still arrive at the input.
TEST_F(FormatChangeTest, FailingCallsDuringTheSwitchWarnAndTheSwitchGoesOn) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  for (sim::SimCall call : {sim::SimCall::modeGetName, sim::SimCall::modeGetFrameRate,
                            sim::SimCall::stopStreams, sim::SimCall::flushStreams}) {
    sim::failCall({call, com::E_UNEXPECTED, kDeviceId, {}, 1});
  }
  sim::changeSignal(kDeviceId, uhdRgb10());
  sim::deliverFrames(kDeviceId, 1);
  const auto log = takeLog();
  // rfind with position 0 can match at the start of the text alone, so this is a prefix test. It
  // stops before the line number, which changes with the source. Four armed calls must give four
  // warnings.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const LogLine& l) {
                            return l.level == kWarning &&
                                   l.text.rfind("[0x8000ffff] Failed at line ", 0) == 0;
                          }),
            4);
  // Reading the mode's name was made to fail, so the line is asked for without a name after the
  // colon.
  EXPECT_TRUE(contains(log, kInfo, "Input display mode changed to: "));
  EXPECT_EQ(static_cast<std::uint32_t>(sim::inputStatus(kDeviceId).pixelFormat), kR210);
}

TEST_F(FormatChangeTest, WithoutTheVerboseFlagAChangeWritesNothing) {
  // Initialises again without the verbose flag; the devices are then listed again before capture
  // starts.
  ASSERT_EQ(initialize(false), 0);
  ASSERT_EQ(listDevices(), 0);
  ASSERT_EQ(startCapture(kDeviceId), 0);
  takeLog();
  sim::changeSignal(kDeviceId, uhdRgb10());
  sim::deliverFrames(kDeviceId, 1);
  EXPECT_TRUE(takeLog().empty());
  // The flag silences the log lines but not the change itself, which the state must still report.
  EXPECT_TRUE(streamState().changed);
}

// A capture worker's loop against a free-running device whose signal keeps changing, while a
// second thread polls the stream state and two threads drain the log.
TEST_F(FormatChangeTest, CaptureLoopFormatChangesAndLogDrainingRunTogether) {
  ASSERT_EQ(startCapture(kDeviceId), 0);
  sim::setFreeRunning(kDeviceId, true);
  // The one stop signal for the worker, the poller and both drainers; they look at it once per
  // round, so it is atomic.
  std::atomic<bool> done{false};
  std::atomic<int> framesTaken{0};
  std::atomic<int> changesSeen{0};
  std::mutex linesMutex;
  std::multiset<std::string> lines;

  std::thread worker([&] {
    while (!done) {
      DeckLinkFrame* frame = nullptr;
      requestWaitFrame(50, &frame);
      // No frame arrived within the wait. Going round again rechecks done, and releaseVideoFrame
      // is not called without a frame.
      if (frame == nullptr) continue;
      // Read the frame in place, as the renderer does, before giving it back.
      volatile std::uint8_t sink =
          static_cast<const std::uint8_t*>(frame->pixels)[frame->rowBytes * frame->height - 1];
      (void)sink;
      ++framesTaken;
      releaseVideoFrame();
    }
  });
  std::thread poller([&] {
    while (!done) {
      bool changed = false;
      // Asks for the flag alone; null is passed for the six outputs that are not wanted.
      getStreamState(&changed, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
      // Reading takes the flag, so two changes between two polls count as one. That is why the
      // test asks for at least one here and not for four.
      if (changed) ++changesSeen;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  auto drainer = [&] {
    while (!done) {
      NativeLogEntry entry{};
      // Takes entries until the queue is empty before sleeping. The text belongs to the caller
      // after the pop, so it is copied first and then given back to deleteCharArray.
      while (popUtf8LogEntry(&entry)) {
        std::lock_guard lock(linesMutex);
        lines.insert(std::string(static_cast<char*>(entry.text), entry.length));
        deleteCharArray(static_cast<char*>(entry.text));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  std::thread drainA(drainer);
  std::thread drainB(drainer);

  // The two signals alternate, so that each entry differs from the one before it and forces
  // another switch.
  const sim::SimSignal signals[] = {uhdRgb10(), sim::SimSignal{}, uhdRgb10(), sim::SimSignal{}};
  for (const sim::SimSignal& signal : signals) {
    sim::changeSignal(kDeviceId, signal);
    // Until the library has switched the input over, and a frame or two has gone by.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The deadline keeps a switch that never comes from hanging the test; running into it is not
    // reported here but shows in the line counts at the end.
    while (sim::inputStatus(kDeviceId).mode != signal.mode &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  done = true;
  // The threads are joined before capture stops, so none of them is still using a frame or waiting
  // for one at that moment.
  for (std::thread* t : {&worker, &poller, &drainA, &drainB}) t->join();
  ASSERT_EQ(stopCapture(), 0);

  EXPECT_GT(framesTaken.load(), 0);
  EXPECT_GE(changesSeen.load(), 1);
  // Picks up what the drainers left in the queue when they saw done. They have been joined, so
  // lines needs no lock any more.
  for (const LogLine& line : takeLog()) lines.insert(line.text);
  // Four signals give at least four reports. The next check pairs them: a report without its
  // restart, or the reverse, makes the counts differ.
  EXPECT_GE(lines.count("Video Input Format Changed"), 4u);
  EXPECT_EQ(lines.count("Video Input Format Changed"), lines.count("restarting streams..."));
}

}  // namespace
}  // namespace nrv::native::decklink::testing
