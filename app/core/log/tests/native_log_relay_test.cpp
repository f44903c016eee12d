// The log worker draining a real library's queues into the log service.

#include "core/log/native_log_relay.h"

#include <gtest/gtest.h>

#include <thread>

#include "logged_entries.h"
#include "native/tests/native_test_support.h"

namespace nrv::core {
namespace {

using native::testing::builtLibraryFolder;
using native::testing::DeckLinkTestBinding;
using testing::logged;
using testing::waitUntilLogged;

// The shared setup for a relay on the real library. Cases change the module to tell their lines
// apart, since the log service is shared by the whole process and keeps entries from earlier
// cases.
NativeLogRelayOptions deckLinkRelay() {
  NativeLogRelayOptions options;
  options.libraryFolder = builtLibraryFolder();
  options.libraryName = "norvantapro_decklink";
  options.module = LogServices::decklink;
  options.workerName = "NRVPro DeckLink Log Isolate";
  return options;
}

TEST(NativeLogRelay, RelaysQueuedEntriesWithTheAsyncPrefixAndEndsOnRequest) {
  NativeLogRelay relay(deckLinkRelay());
  relay.start();
  EXPECT_TRUE(relay.isRunning());
  EXPECT_TRUE(logged("Started Log Isolate", LogLevel::info, LogServices::decklink));

  // A line logged on a thread without callbacks waits in the library's queue.
  std::thread([] {
    // The binding lives and dies on this thread, and the thread is joined before the wait begins,
    // so the line is already queued when the wait starts.
    DeckLinkTestBinding binding;
    binding.stopCapture();
  }).join();
  // The worker hands entries to the main thread, so the wait has to keep the event loop running; a
  // plain sleep here would never see the entry.
  EXPECT_TRUE(waitUntilLogged("[ASYNC] Capture Object not m_initialized!", LogLevel::error,
                              LogServices::decklink));

  relay.requestEnd();
  // The relay clears its worker handle on the main thread when the end notice arrives, so this too
  // needs a running event loop.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !relay.isRunning(); }, 10000));
  EXPECT_TRUE(logged("Ended Log Isolate", LogLevel::info, LogServices::decklink));
}

// start() does not report the failure to its caller. The worker ends by itself, and the usual end
// notice clears the handle, so a caller sees it through isRunning() or the "Ended Log Isolate"
// line.
TEST(NativeLogRelay, AWorkerWhoseLibraryCannotBeOpenedEndsAndIsCleared) {
  NativeLogRelayOptions options = deckLinkRelay();
  options.libraryName = "no_such_library";
  options.module = LogServices::audio;
  NativeLogRelay relay(options);
  relay.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !relay.isRunning(); }, 10000));
  EXPECT_TRUE(logged("Ended Log Isolate", LogLevel::info, LogServices::audio));
}

// Unlike requestEnd(), stopNow() clears the handle before it returns, so isRunning() is false
// without the event loop having run.
TEST(NativeLogRelay, StopNowEndsARunningWorkerAtOnce) {
  NativeLogRelay relay(deckLinkRelay());
  relay.start();
  relay.stopNow();
  EXPECT_FALSE(relay.isRunning());
  QTest::qWait(50);  // the worker's end notice finds nothing left to clear
  EXPECT_FALSE(relay.isRunning());
}

// Covers the three ways through stop(): the worker ends in time, the checks run out, or no worker
// is running. In each of them done must be called.
TEST(NativeLogRelay, TheOrderlyStopWaitsForTheWorkerOrEndsItAfterItsChecks) {
  NativeLogRelay relay(deckLinkRelay());
  relay.start();
  bool done = false;
  relay.stop([&] { done = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
  EXPECT_FALSE(relay.isRunning());
  EXPECT_TRUE(logged("Ended Log Isolate", LogLevel::info, LogServices::decklink));

  NativeLogRelayOptions other = deckLinkRelay();
  other.module = LogServices::camera;
  NativeLogRelay stuck(other);
  stuck.start();
  done = false;
  // The event loop has not run since start(), so the handle is still set even if the worker has
  // finished. With no checks left, the forced stop, the warning and done all happen within this
  // call, and nothing has to be waited for.
  stuck.stop([&] { done = true; }, 0);  // no checks: the main thread cannot have seen it end
  EXPECT_TRUE(done);
  EXPECT_FALSE(stuck.isRunning());
  EXPECT_TRUE(logged("Log Isolate did not end in time and was stopped.", LogLevel::warning,
                     LogServices::camera));

  done = false;
  // The default checks and interval apply here, yet done runs before stop() returns because there
  // is no worker to wait for.
  stuck.stop([&] { done = true; });
  EXPECT_TRUE(done) << "a relay that does not run is stopped at once";
}

}  // namespace
}  // namespace nrv::core
