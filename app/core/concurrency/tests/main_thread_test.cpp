#include "core/concurrency/main_thread.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/log/log_service.h"
#include "core/testing/event_loop.h"
#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

using testing::processEventsUntil;

TEST(MainThread, TasksFromAWorkerRunOnTheMainThreadInOrder) {
  EXPECT_TRUE(isMainThread());
  std::vector<int> order;
  std::vector<bool> on_main;
  std::thread worker([&] {
    EXPECT_FALSE(isMainThread());
    for (int i = 0; i < 100; ++i) {
      EXPECT_TRUE(postToMain([&, i] {
        order.push_back(i);
        on_main.push_back(isMainThread());
      }));
    }
  });
  worker.join();
  EXPECT_TRUE(order.empty()) << "posting never runs the task on the poster's thread";
  processEventsUntil([&] { return order.size() == 100; });
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(order[i], i);
    EXPECT_TRUE(on_main[i]);
  }
}

TEST(MainThread, AFailingTaskIsLoggedAndLaterTasksStillRun) {
  const testing::TempHome home;
  const std::size_t before = logService().history().size();
  bool later_ran = false;
  postToMain([] { throw std::runtime_error("task failed"); });
  postToMain([&] { later_ran = true; });
  processEventsUntil([&] { return later_ran; });
  EXPECT_TRUE(later_ran);
  ASSERT_GT(logService().history().size(), before);
  const LogEntry& entry = logService().history().back();
  EXPECT_EQ(entry.level, LogLevel::error);
  EXPECT_EQ(
      entry.text.rfind("Uncaught exception in a task posted to the main thread\ntask failed", 0),
      0u);
}

}  // namespace
}  // namespace nrv::core
