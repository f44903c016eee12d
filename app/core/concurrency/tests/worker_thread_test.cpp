#include "core/concurrency/worker_thread.h"

#include <pthread.h>

#include <gtest/gtest.h>

#include "core/concurrency/message_queue.h"
#include "core/log/log_service.h"
#include "core/testing/event_loop.h"
#include "core/testing/temp_home.h"

namespace nrv::core {
namespace {

using namespace std::chrono_literals;

TEST(WorkerThread, RunsNamedAndStopsOnRequest) {
  MessageQueue<std::string> names("names", 1, DropPolicy::dropNewest);
  {
    WorkerThread worker("nrv-capture-worker-long-name", [&](std::stop_token stop) {
      char name[16] = {};
      pthread_getname_np(pthread_self(), name, sizeof name);
      names.push(name);
      while (!stop.stop_requested()) {
        std::this_thread::sleep_for(1ms);
      }
    });
    EXPECT_EQ(names.pop(5s), "nrv-capture-wor");
    EXPECT_TRUE(worker.isRunning());
  }  // the destructor requests stop and joins
}

TEST(WorkerThread, AnExceptionEndsTheWorkerAndIsReportedOnTheMainThread) {
  const testing::TempHome home;
  const std::size_t before = logService().history().size();
  WorkerThread worker("failing", [](std::stop_token) { throw std::runtime_error("device lost"); });
  worker.join();
  EXPECT_FALSE(worker.isRunning());

  testing::processEventsUntil([&] { return logService().history().size() > before; });
  ASSERT_GT(logService().history().size(), before);
  EXPECT_EQ(logService().history().back().text,
            "Uncaught exception in worker thread \"failing\"\ndevice lost");
}

TEST(WorkerThread, TalksThroughQueuesBothWays) {
  MessageQueue<int> requests("requests", 16, DropPolicy::block);
  MessageQueue<int> answers("answers", 16, DropPolicy::block);
  WorkerThread worker("doubler", [&](std::stop_token stop) {
    while (auto request = requests.pop(stop, 1s)) {
      answers.push(*request * 2);
    }
  });
  for (int i = 1; i <= 5; ++i) {
    requests.push(i);
  }
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(answers.pop(5s), i * 2);
  }
  requests.close();
  worker.join();
  EXPECT_FALSE(worker.isRunning());
}

}  // namespace
}  // namespace nrv::core
