/*
 * Drives the holders through their update functions and records what subscribers are told. The
 * tests rely on a holder staying silent when the new value equals the present one, so the length
 * of a recording is as telling as its contents.
 */
#include "core/state/state_holders.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/events/event_bus.h"
#include "core/log/log_service.h"
#include "core/state/ui_state_operations.h"

namespace nrv::core {
namespace {

// Keeps a copy of each value the holder announces. The callback captures this, so a recorder has
// to stay where it was built while it is subscribed.
template <class T>
class Recorder {
 public:
  explicit Recorder(Observable<T>& holder)
      : subscription_(holder.subscribe([this](const T& value) { seen.push_back(value); })) {}
  // Declared before subscription_, so the vector exists before the callback can run and outlives
  // the subscription.
  std::vector<T> seen;

 private:
  Subscription subscription_;
};

TEST(StateHolders, ListenersSeeEachRealChangeOnce) {
  Observable<UIState> uiState;
  Recorder<UIState> recorder(uiState);

  setStatus(uiState, "Loading settings...");
  setStatus(uiState, "Loading settings...");  // same value: nobody is told
  setStatus(uiState, "ERROR", true);
  setAppState(uiState, AppState::main);
  setAppState(uiState, AppState::main);

  // Five calls make three entries: the repeated status and the repeated app state add none, and
  // subscribing itself does not deliver the first value.
  ASSERT_EQ(recorder.seen.size(), 3u);
  EXPECT_EQ(recorder.seen[0].statusText, "Loading settings...");
  EXPECT_FALSE(recorder.seen[0].isStatusError);
  EXPECT_TRUE(recorder.seen[1].isStatusError);
  EXPECT_EQ(recorder.seen[2].appState, AppState::main);
  EXPECT_EQ(recorder.seen[2].statusText, "ERROR");  // other fields are copied
}

TEST(StateHolders, ShowingTheLogsAnnouncesThatTheyWereViewed) {
  Observable<UIState> uiState;
  LogService log(LogServiceOptions{{}, BuildInfo{}, nullptr});
  int viewed = 0;
  // Kept in a variable because the same handler is needed again to unsubscribe.
  const EventHandler handler = makeEventHandler([&](const AppEventArgs&) { ++viewed; });
  subscribeEvent(log.logsViewedEvent(), handler);

  log.logError("unseen");
  toggleLogs(uiState, log);  // flips on
  EXPECT_TRUE(uiState.value().showLogs);
  EXPECT_EQ(log.unseenErrorCount(), 0u);
  toggleLogs(uiState, log, false);
  EXPECT_FALSE(uiState.value().showLogs);
  toggleLogs(uiState, log, true);
  unsubscribeEvent(log.logsViewedEvent(), handler);

  // Two of the three toggles show the panel; hiding it announces nothing.
  EXPECT_EQ(viewed, 2);
}

TEST(StateHolders, SourceStatsUpdateAndReset) {
  Observable<SourceStats> stats;
  Recorder<SourceStats> recorder(stats);
  updateSourceStats(stats, 0x59565955u, {1920, 1080}, 1.0, 25.0);
  updateSourceStats(stats, std::nullopt, {1920, 1080}, 1.0, 25.0);  // FourCC kept: no change
  resetSourceStats(stats);
  // The first update and the reset are told, the middle call is not.
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen[0].fourCC, 0x59565955u);
  EXPECT_EQ(recorder.seen[1], SourceStats{});
}

// Each frame raises frameCount, so no two timings are equal and every one is announced, even with
// the same render duration.
TEST(StateHolders, EveryFrameIsRecordedAndTold) {
  Observable<FrameTiming> timing;
  Recorder<FrameTiming> recorder(timing);
  for (int i = 0; i < 3; ++i) {
    recordFrame(timing, std::chrono::microseconds(500));
  }
  ASSERT_EQ(recorder.seen.size(), 3u);
  EXPECT_EQ(recorder.seen.back().frameCount, 3u);
}

}  // namespace
}  // namespace nrv::core
