/*
 * Raises real signals in the test process and watches which callback arrives, with a new
 * ShutdownSignals for each signal number.
 */
#include "core/shutdown/shutdown_signals.h"

#include <gtest/gtest.h>

#include <signal.h>

#include "core/testing/event_loop.h"

namespace nrv::core {
namespace {

TEST(ShutdownSignals, TheFirstSignalAsksForShutdownAndALaterOneEndsNow) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    int requested = 0;
    int ended = 0;
    {
      const ShutdownSignals watching([&] { ++requested; }, [&] { ++ended; });
      ::raise(number);
      // The callback comes by way of the watcher thread and the event loop, so events must be
      // processed here. Waiting before the next raise also keeps the two signals apart.
      ASSERT_TRUE(nrv::testing::processEventsUntil([&] { return requested == 1; }, 5000));
      EXPECT_EQ(ended, 0);
      ::raise(number);
      ASSERT_TRUE(nrv::testing::processEventsUntil([&] { return ended == 1; }, 5000));
      EXPECT_EQ(requested, 1);
    }
    // Gone, the default handlers are back (checked without raising: that would end the test).
    struct sigaction current {};
    ::sigaction(number, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
  }
}

}  // namespace
}  // namespace nrv::core
