/*
 * Checks the delivery rules of Observable through listeners that record or count what they are
 * told. The cases cover equal values, a change made inside a listener, removal during a delivery,
 * a subscription that outlives its holder, and a listener that throws. Each subscription is kept
 * in a local variable, because dropping it would unregister the listener at once.
 */
#include "core/observable/observable.h"

#include <gtest/gtest.h>

#include <string>

namespace nrv::core {
namespace {

struct Status {
  std::string text;
  bool isError = false;
  bool operator==(const Status&) const = default;
};

TEST(Observable, OnlyRealChangesNotify) {
  Observable<Status> status;
  std::vector<Status> seen;
  auto subscription = status.subscribe([&](const Status& s) { seen.push_back(s); });
  EXPECT_FALSE(status.set(Status{}));
  EXPECT_TRUE(status.set(Status{"Loading...", false}));
  EXPECT_FALSE(status.set(Status{"Loading...", false}));
  // Only isError differs from the current value, which is enough for the defaulted operator== to
  // report a change.
  EXPECT_TRUE(status.update([](Status s) {
    s.isError = true;
    return s;
  }));
  EXPECT_EQ(seen, (std::vector<Status>{{"Loading...", false}, {"Loading...", true}}));
  EXPECT_EQ(status.value(), (Status{"Loading...", true}));
}

TEST(Observable, ANestedChangeReachesEveryListenerOnceAndInOrder) {
  Observable<int> value(0);
  std::vector<std::string> seen;
  auto first = value.subscribe([&](int v) {
    seen.push_back("first:" + std::to_string(v));
    if (v == 1) {
      // The nested set() only queues 2 and returns, as a delivery is already running; "second"
      // therefore still gets 1 before anyone gets 2.
      value.set(2);  // a listener reacting with another change
    }
  });
  auto second = value.subscribe([&](int v) { seen.push_back("second:" + std::to_string(v)); });
  value.set(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first:1", "second:1", "first:2", "second:2"}));
  EXPECT_EQ(value.value(), 2);
}

TEST(Observable, EndedSubscriptionsHearNothing) {
  Observable<int> value(0);
  int calls = 0;
  // Declared ahead of the listener that captures it by reference, and filled afterwards so that
  // the remover is registered, and told, first.
  Subscription later;
  auto remover = value.subscribe([&](int) { later.cancel(); });
  later = value.subscribe([&](int) { ++calls; });
  value.set(1);  // the first listener removes the second before its turn
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(value.listenerCount(), 1u);
  {
    auto scoped = value.subscribe([&](int) { ++calls; });
    value.set(2);
  }
  // The scoped listener counted the 2 and ended with its block, so the 3 leaves calls at 1.
  value.set(3);
  EXPECT_EQ(calls, 1);
}

TEST(Observable, ASubscriptionMayOutliveItsHolder) {
  Subscription subscription;
  {
    Observable<int> value(0);
    subscription = value.subscribe([](int) {});
  }
  // The callback holds only a weak pointer to the registry, which went with the holder, so it
  // finds nothing to erase.
  subscription.cancel();
  EXPECT_FALSE(subscription.isActive());
}

TEST(Observable, AFailingListenerDoesNotStopTheOthers) {
  Observable<int> value(0);
  int calls = 0;
  auto failing = value.subscribe([](int) { throw std::runtime_error("listener failed"); });
  auto counting = value.subscribe([&](int) { ++calls; });
  EXPECT_NO_THROW(value.set(1));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace nrv::core
