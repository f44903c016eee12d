/*
 * Checks subscribing, unsubscribing and broadcasting on two events, one whose handlers take plain
 * arguments and one whose handlers take a message. Handlers from the fixture append their name to
 * one shared list, so a test reads from it both which handlers ran and in what order. gtest builds
 * a new fixture for each test, so both events start without handlers and the list starts empty.
 */
#include "core/events/event_bus.h"

#include <gtest/gtest.h>

namespace nrv::core {
namespace {

class EventBusTest : public ::testing::Test {
 protected:
  AppEvent plain_ = AppEvent::withArgs<AppEventArgs>("AppEventArgs");
  AppEvent messages_ = AppEvent::withArgs<MessageEventArgs>("MessageEventArgs");
  std::vector<std::string> calls_;

  // Makes a new handler object at each call, even for a name used before, so a test that wants to
  // unsubscribe has to hold on to the one it subscribed.
  EventHandler recorder(std::string name) {
    return makeEventHandler([this, name](const AppEventArgs&) { calls_.push_back(name); });
  }
};

TEST_F(EventBusTest, NobodySubscribedYieldsFalse) {
  EXPECT_FALSE(broadcastEvent(plain_));
  EXPECT_TRUE(calls_.empty());
}

TEST_F(EventBusTest, HandlersRunInOrderAndTwiceWhenSubscribedTwice) {
  const auto a = recorder("a");
  const auto b = recorder("b");
  subscribeEvent(plain_, a);
  subscribeEvent(plain_, b);
  subscribeEvent(plain_, a);
  EXPECT_TRUE(broadcastEvent(plain_));
  EXPECT_EQ(calls_, (std::vector<std::string>{"a", "b", "a"}));

  calls_.clear();
  unsubscribeEvent(plain_, a);  // removes the first occurrence only
  broadcastEvent(plain_);
  EXPECT_EQ(calls_, (std::vector<std::string>{"b", "a"}));

  // This object is in no list, so both remaining entries stay.
  unsubscribeEvent(plain_, recorder("never subscribed"));
  EXPECT_EQ(plain_.handlerCount(), 2u);
}

TEST_F(EventBusTest, AHandlerAddedDuringTheBroadcastRunsToo) {
  const auto late = recorder("late");
  subscribeEvent(plain_, makeEventHandler([&](const AppEventArgs&) {
                   calls_.push_back("first");
                   // True only on the first call, when this handler is alone; adding grows the
                   // list while the broadcast is still walking it.
                   if (plain_.handlerCount() == 1) {
                     subscribeEvent(plain_, late);
                   }
                 }));
  broadcastEvent(plain_);
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventBusTest, AFailingHandlerStopsTheBroadcastAndItsErrorPropagates) {
  subscribeEvent(plain_, recorder("before"));
  subscribeEvent(plain_, makeEventHandler([](const AppEventArgs&) {
                   throw std::runtime_error("handler failed");
                 }));
  subscribeEvent(plain_, recorder("after"));
  EXPECT_THROW(
      {
        try {
          broadcastEvent(plain_);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "handler failed");
          // Rethrown so that EXPECT_THROW sees it too; the catch is there only to compare the
          // text.
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(calls_, (std::vector<std::string>{"before"}));
}

TEST_F(EventBusTest, MessageArgumentsReachTypedHandlers) {
  std::string received;
  subscribeEvent(messages_, makeTypedEventHandler<MessageEventArgs>(
                                [&](const MessageEventArgs& args) { received = args.message; }));
  EXPECT_TRUE(broadcastEvent(messages_, MessageEventArgs("disk full")));
  EXPECT_EQ(received, "disk full");
}

TEST_F(EventBusTest, ArgumentsOfTheWrongKindFailTheBroadcast) {
  // A handler is needed here, as an event without one yields false instead of throwing.
  subscribeEvent(messages_, recorder("never"));
  try {
    broadcastEvent(messages_);  // no arguments: a plain AppEventArgs
    FAIL() << "expected EventArgsError";
  } catch (const EventArgsError& e) {
    EXPECT_STREQ(e.what(), "Incorrect args being broadcast - args should be a MessageEventArgs");
  }
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace nrv::core
