// Opening and stopping sources one at a time, with two stand-in source kinds whose workers run
// on real threads and take a while to end.

#include "input/sources/source_control.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "input/sources/tests/capture_test_support.h"

namespace nrv::input {
namespace {

using namespace std::chrono_literals;
using core::LogLevel;
using core::LogServices;
using testing::LogWatch;
using testing::processEventsFor;
using testing::processEventsUntil;

// Workers of every stand-in kind count how many run at once.
struct WorkerCount {
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  std::vector<SourceKind> refreshed;  // UI thread
};

// A source kind with a list of two sources whose workers need 50 ms to end after "end".
class StandInService final : public CaptureService {
 public:
  StandInService(SourceKind kind, WorkerCount& count, imaging::TextureInterface& textures)
      : kind_(kind), count_(count), host_(hostOptions(), textures, {}) {}

  SourceKind kind() const override { return kind_; }
  std::optional<SourceOpening> prepareOpen(const SourceKey& key) override {
    const auto* ndi = std::get_if<NdiSourceKey>(&key);
    const auto* camera = std::get_if<CameraSourceKey>(&key);
    // Any key that is neither NDI nor camera gives -1, which the range check below turns down
    // together with positions such as 5. Only 0 and 1 count as listed.
    const std::int64_t index = ndi != nullptr      ? ndi->position
                               : camera != nullptr ? camera->deviceIndex
                                                   : -1;
    if (index < 0 || index > 1) return std::nullopt;
    const std::string name = std::string(sourceTypeText(kind_)) + " " + std::to_string(index);
    // The opening only describes the source; no worker exists until the function at its end is
    // called. That function holds this, so the service has to outlive the opening.
    return SourceOpening{SourceDescriptor{key, name, "[" + name + "]"},
                         "Opening " + name,
                         {{"type", name}},
                         [this](const CaptureSettings&) { startWorker(); }};
  }
  bool isCaptureRunning() const override { return host_.isRunning(); }
  bool sendCaptureControl(const CaptureControl& message) override {
    return host_.sendControl(message);
  }
  void stopCaptureWorker(std::function<void()> done) override { host_.stop(std::move(done)); }
  void requestSingleFrame(SingleFrameDone done) override {
    host_.requestSingleFrame(std::move(done));
  }
  void refreshSources(std::function<void()> done) override {
    // The kind is noted and done is called before returning, so the refresh test can compare the
    // order right after its call without processing events.
    count_.refreshed.push_back(kind_);
    done();
  }

  std::vector<CaptureControl> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void startWorker() {
    host_.start([this](CaptureWorkerPort& port) {
      const int running = ++count_.running;
      // Raises most to running without a lock. A failed exchange reloads most, so the condition is
      // tested again against the newer value: with most 1 and running 2 it stores 2, but if
      // another worker has stored 2 first, 2 > 2 is false and the loop ends.
      for (int most = count_.most;
           running > most && !count_.most.compare_exchange_weak(most, running);) {
      }
      while (!port.mustEnd()) {
        auto message = port.nextControl(10ms);
        if (!message) continue;
        {
          std::lock_guard lock(mutex_);
          received_.push_back(*message);
        }
        if (*message == CaptureControl{CaptureCommand::end}) break;
      }
      // The worker still counts as running during this delay. A switcher that started the next
      // worker without waiting for the old one would push most to 2, which the first test would
      // notice.
      std::this_thread::sleep_for(50ms);
      --count_.running;
    });
  }

  const SourceKind kind_;
  WorkerCount& count_;
  mutable std::mutex mutex_;
  std::vector<CaptureControl> received_;  // guarded by mutex_
  static CaptureHostOptions hostOptions() {
    return CaptureHostOptions{.workerName = "NRV stand-in", .endedText = "Ended Capturing"};
  }

  // Declared last so that it is destroyed first: the worker function uses mutex_, received_ and
  // count_ through this.
  CaptureWorkerHost host_;
};

class SourceSwitcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    imaging::testing::useTemporaryHome();
    // NDI is added before camera, so the camera-first order that the refresh test expects cannot
    // come from the order of registration.
    services.add(ndi);
    services.add(camera);
  }

  bool settled() {
    return processEventsUntil([&] { return !switcher.isSwitching(); });
  }

  QTemporaryDir folder;
  core::StateHolders holders{[this] { return std::optional<QString>(folder.path()); }};
  // Declared before the services, which keep a reference to it, and so destroyed after them. The
  // switcher below is in turn destroyed before the registry and the services it works with.
  WorkerCount count;
  imaging::testing::TestTextures textures;
  StandInService ndi{SourceKind::ndi, count, textures.channel};
  StandInService camera{SourceKind::camera, count, textures.channel};
  CaptureServiceRegistry services;
  SourceSwitcher switcher{holders, services};
  LogWatch log;
};

TEST_F(SourceSwitcherTest, OfQuickOpeningsOnlyTheLastIsCarriedOut) {
  int done = 0;
  switcher.openSource({.ndiPosition = 0}, [&] { ++done; });
  ASSERT_TRUE(settled());
  ASSERT_TRUE(ndi.isCaptureRunning());

  // Issued back to back with no events processed in between, while the NDI worker still needs 50
  // ms to end. NDI 1 and camera 1 are overtaken and camera 0 is selected, yet each callback runs,
  // giving 1 + 3 = 4.
  switcher.openSource({.ndiPosition = 1}, [&] { ++done; });
  switcher.openSource({.camera = CameraSourceKey{1, 0, 0}}, [&] { ++done; });
  switcher.openSource({.camera = CameraSourceKey{0, 0, 0}}, [&] { ++done; });
  ASSERT_TRUE(settled());
  EXPECT_EQ(done, 4) << "a replaced request is done too";
  EXPECT_FALSE(ndi.isCaptureRunning());
  EXPECT_TRUE(camera.isCaptureRunning());
  EXPECT_EQ(count.most, 1) << "never two workers at once";
  ASSERT_TRUE(switcher.selected().value());
  EXPECT_EQ(switcher.selected().value()->name, "Camera 0");
  EXPECT_TRUE(log.has(
      LogLevel::info, LogServices::main,
      "Opening source: [NDI null] [Camera CameraID(dev: 0, stream: 0, type: 0) ] [Decklink null]"));
}

TEST_F(SourceSwitcherTest, ARequestOfSeveralKindsLeavesTheLastOpen) {
  switcher.openSource({.ndiPosition = 1, .camera = CameraSourceKey{1, 2, 3}});
  ASSERT_TRUE(settled());
  EXPECT_FALSE(ndi.isCaptureRunning());
  EXPECT_TRUE(camera.isCaptureRunning());
  EXPECT_EQ(switcher.selected().value()->key, (SourceKey{CameraSourceKey{1, 2, 3}}));
}

TEST_F(SourceSwitcherTest, StoppingEndsEveryWorkerAndClearsTheSourceAndItsFigures) {
  switcher.openSource({.ndiPosition = 0});
  ASSERT_TRUE(settled());
  // Sets figures that differ from the default, otherwise the comparison with an empty SourceStats
  // could pass without any reset.
  core::updateSourceStats(holders.sourceStats, 7u, {64.0, 36.0}, 1.5, 25.0);

  // Position 1 is a listed source that would open by itself, so only the stop flag can keep it
  // from running.
  switcher.openSource({.stop = true, .ndiPosition = 1});
  ASSERT_TRUE(settled());
  EXPECT_FALSE(ndi.isCaptureRunning()) << "stop wins over the other fields";
  EXPECT_FALSE(camera.isCaptureRunning());
  EXPECT_EQ(switcher.selected().value(), std::nullopt);
  EXPECT_EQ(holders.sourceStats.value(), core::SourceStats{});
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::main, "Stopping capture of all sources."));
  EXPECT_TRUE(log.has(LogLevel::success, LogServices::main, "All sources stopped."));
}

TEST_F(SourceSwitcherTest, ASourceThatIsNotListedIsNotOpened) {
  switcher.openSource({.ndiPosition = 0});
  ASSERT_TRUE(settled());
  const SelectedSource before = switcher.selected().value();
  switcher.openSource({.ndiPosition = 5});
  ASSERT_TRUE(settled());
  EXPECT_TRUE(ndi.isCaptureRunning()) << "what runs keeps running";
  EXPECT_EQ(switcher.selected().value(), before);
  switcher.openSource({.deckLinkPersistentId = 42});  // a kind without a service here
  ASSERT_TRUE(settled());
  EXPECT_TRUE(ndi.isCaptureRunning());
}

TEST_F(SourceSwitcherTest, ControlsReachOnlyTheRunningWorker) {
  switcher.openSource({.ndiPosition = 0});
  ASSERT_TRUE(settled());
  services.sendCaptureControl(core::SquareScopeTypes::chroma);
  // The control crosses to the worker thread, so its arrival has to be waited for; the assertion
  // also keeps front() from being called on an empty vector.
  ASSERT_TRUE(processEventsUntil([&] { return !ndi.received().empty(); }));
  EXPECT_EQ(ndi.received().front(), CaptureControl{core::SquareScopeTypes::chroma});
  EXPECT_TRUE(camera.received().empty());
}

TEST_F(SourceSwitcherTest, ARefreshListsCamerasFirstAndTheRestOnlyWhileTheSelectorShows) {
  int selectorRefreshes = 0;
  refreshSources({[] { return true; }, [&] { ++selectorRefreshes; }}, services);
  EXPECT_EQ(count.refreshed, (std::vector{SourceKind::camera, SourceKind::ndi}));
  EXPECT_GE(selectorRefreshes, 1);

  count.refreshed.clear();
  selectorRefreshes = 0;
  refreshSources({[] { return false; }, [&] { ++selectorRefreshes; }}, services);
  EXPECT_EQ(count.refreshed, std::vector{SourceKind::camera});
  EXPECT_EQ(selectorRefreshes, 0);
}

TEST_F(SourceSwitcherTest, PeakingChangesOfTheSettingsReachTheRunningWorker) {
  connectPeakingUpdates(holders.settings, services);
  switcher.openSource({.ndiPosition = 0});
  ASSERT_TRUE(settled());
  const core::PeakingUpdate update{.gain = 2.5};
  holders.settings.sendPeakingUpdate(update);
  ASSERT_TRUE(processEventsUntil([&] { return !ndi.received().empty(); }));
  EXPECT_EQ(ndi.received().front(), CaptureControl{update});
}

TEST_F(SourceSwitcherTest, ASingleFrameIsNoneWithoutASelectedSource) {
  bool answered = false;
  switcher.requestSingleFrame([&](std::optional<CapturedFrame> frame) {
    EXPECT_FALSE(frame);
    answered = true;
  });
  // No events are processed before this check, so the answer has to come from within the call
  // itself.
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace nrv::input
