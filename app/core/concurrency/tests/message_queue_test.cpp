#include "core/concurrency/message_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <variant>

namespace nrv::core {
namespace {

using namespace std::chrono_literals;

// A message that owns a resource, like a frame buffer from a native library.
struct OwnedBuffer {
  explicit OwnedBuffer(int id, std::shared_ptr<std::atomic<int>> freed)
      : id(id), release(new int(id), [freed](int* p) {
          ++*freed;
          delete p;
        }) {}
  int id;
  std::unique_ptr<int, std::function<void(int*)>> release;
};

struct PolicyCase {
  DropPolicy policy;
  std::vector<PushResult> results;  // of pushing 1, 2, 3 into a queue of depth 2
  std::vector<int> delivered;
  std::uint64_t dropped;
};

TEST(MessageQueue, FullQueueFollowsItsDropPolicy) {
  const std::vector<PolicyCase> cases = {
      {DropPolicy::dropOldest,
       {PushResult::accepted, PushResult::accepted, PushResult::acceptedDroppingOldest},
       {2, 3},
       1},
      {DropPolicy::dropNewest,
       {PushResult::accepted, PushResult::accepted, PushResult::dropped},
       {1, 2},
       1},
  };
  for (const auto& c : cases) {
    MessageQueue<int> queue("test", 2, c.policy);
    std::vector<PushResult> results;
    for (int i = 1; i <= 3; ++i) {
      results.push_back(queue.push(i));
    }
    EXPECT_EQ(results, c.results);
    std::vector<int> delivered;
    while (auto value = queue.tryPop()) {
      delivered.push_back(*value);
    }
    EXPECT_EQ(delivered, c.delivered);
    EXPECT_EQ(queue.droppedCount(), c.dropped);
  }
}

TEST(MessageQueue, DroppedAndUndeliveredMessagesFreeWhatTheyOwn) {
  auto freed = std::make_shared<std::atomic<int>>(0);
  {
    MessageQueue<OwnedBuffer> queue("frames", 1, DropPolicy::dropOldest);
    queue.push(OwnedBuffer(1, freed));
    queue.push(OwnedBuffer(2, freed));  // drops 1
    EXPECT_EQ(*freed, 1);
    queue.close();
    EXPECT_EQ(queue.push(OwnedBuffer(3, freed)), PushResult::closed);
    EXPECT_EQ(*freed, 2);
  }  // 2 was never taken
  EXPECT_EQ(*freed, 3);
}

TEST(MessageQueue, CloseDeliversWhatIsQueuedThenEnds) {
  MessageQueue<std::variant<std::string, int>> queue("control", 4, DropPolicy::block);
  queue.push(std::string("pause"));
  queue.push(7);
  queue.close();
  EXPECT_TRUE(queue.isClosed());
  EXPECT_EQ(std::get<std::string>(*queue.pop(10ms)), "pause");
  EXPECT_EQ(std::get<int>(*queue.pop(10ms)), 7);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(queue.pop(5s).has_value()) << "a closed, empty queue does not wait";
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(MessageQueue, CloseWakesAWaitingReader) {
  MessageQueue<int> queue("q", 1, DropPolicy::dropNewest);
  std::optional<int> got = 1;
  std::thread reader([&] { got = queue.pop(30s); });
  std::this_thread::sleep_for(20ms);
  queue.close();
  reader.join();
  EXPECT_FALSE(got.has_value());
}

TEST(MessageQueue, StopRequestWakesAWaitingReader) {
  MessageQueue<int> queue("q", 1, DropPolicy::dropNewest);
  std::jthread reader([&](std::stop_token stop) { EXPECT_FALSE(queue.pop(stop, 30s)); });
  std::this_thread::sleep_for(20ms);
  reader.request_stop();
}

TEST(MessageQueue, BlockingPushWaitsForRoomAndCloseReleasesIt) {
  MessageQueue<int> queue("q", 1, DropPolicy::block);
  queue.push(1);
  std::atomic<bool> pushed{false};
  std::thread writer([&] {
    EXPECT_EQ(queue.push(2), PushResult::accepted);
    pushed = true;
    EXPECT_EQ(queue.push(3), PushResult::closed);
  });
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(pushed);
  EXPECT_EQ(queue.tryPop(), 1);
  while (!pushed) {
    std::this_thread::yield();
  }
  std::this_thread::sleep_for(20ms);
  queue.close();
  writer.join();
  EXPECT_EQ(queue.tryPop(), 2);
  EXPECT_EQ(queue.droppedCount(), 0u);
}

TEST(MessageQueue, ManyProducersOneConsumerLoseNothingUnderBlock) {
  constexpr int kProducers = 4;
  constexpr int kPerProducer = 2000;
  MessageQueue<int> queue("q", 8, DropPolicy::block);
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&queue, p] {
      for (int i = 0; i < kPerProducer; ++i) {
        queue.push(p * kPerProducer + i);
      }
    });
  }
  std::vector<int> last(kProducers, -1);
  int received = 0;
  while (received < kProducers * kPerProducer) {
    if (auto value = queue.pop(1s)) {
      const int producer = *value / kPerProducer;
      EXPECT_GT(*value, last[producer]) << "each producer's messages stay in order";
      last[producer] = *value;
      ++received;
    }
  }
  for (auto& producer : producers) {
    producer.join();
  }
  EXPECT_EQ(queue.size(), 0u);
}

}  // namespace
}  // namespace nrv::core
