// The log module as the application meets it: through the exports of real libraries.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "nrv_native_log/native_log_abi.h"
#include "stdout_capture.h"

namespace nrv::native {
namespace {

using testing::StdoutCapture;

// The exports of one loaded probe library.
struct ProbeLibrary {
  // Loads the library and looks up its exports, throwing when one is missing, so a test never runs
  // with a null function. NRV_LOG_PROBE_DIR must name the folder that holds the probe libraries.
  explicit ProbeLibrary(const char* name) {
    const std::string path = std::string(std::getenv("NRV_LOG_PROBE_DIR")) + "/lib" + name + ".so";
    // RTLD_LOCAL keeps the equally named exports of two probe libraries apart. The handle is not
    // closed, so a later load of the same path finds the same library with its queues and
    // callbacks still filled.
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw std::runtime_error(dlerror());
    setLogCallbacks = lookup<SetLogCallbacksFn>("setLogCallbacks");
    clearLogCallbacks = lookup<ClearLogCallbacksFn>("clearLogCallbacks");
    utf8Size = lookup<GetLogQueueSizeFn>("getUtf8LogQueueSize");
    utf16Size = lookup<GetLogQueueSizeFn>("getUtf16LogQueueSize");
    popUtf8 = lookup<PopLogEntryFn>("popUtf8LogEntry");
    popUtf16 = lookup<PopLogEntryFn>("popUtf16LogEntry");
    deleteChars = lookup<DeleteCharArrayFn>("deleteCharArray");
    deleteWChars = lookup<DeleteWCharArrayFn>("deleteWCharArray");
    logUtf8 = lookup<void (*)(const char*, std::uint8_t)>("probeLogUtf8");
    logUtf16 = lookup<void (*)(const char16_t*, std::uint8_t)>("probeLogUtf16");
  }

  template <class Fn>
  Fn lookup(const char* name) {
    // Searches through this library's handle, which is how two loaded probes give two different
    // functions for one name. The type Fn is the caller's word; dlsym cannot check it.
    auto fn = reinterpret_cast<Fn>(dlsym(handle, name));
    if (fn == nullptr) throw std::runtime_error(std::string("missing export ") + name);
    return fn;
  }

  // Pops every queued entry of both channels, freeing the texts through the library.
  std::vector<std::pair<int, std::string>> drainUtf8() {
    std::vector<std::pair<int, std::string>> entries;
    NativeLogEntry entry{};
    while (popUtf8(&entry)) {
      // Uses length and not the terminator, and copies before the text is freed.
      entries.emplace_back(entry.level, std::string(static_cast<char*>(entry.text), entry.length));
      deleteChars(static_cast<char*>(entry.text));
    }
    return entries;
  }
  std::vector<std::pair<int, std::u16string>> drainUtf16() {
    std::vector<std::pair<int, std::u16string>> entries;
    NativeLogEntry entry{};
    while (popUtf16(&entry)) {
      entries.emplace_back(entry.level,
                           std::u16string(static_cast<char16_t*>(entry.text), entry.length));
      // The array was made as char16_t inside the library, so it goes back through the export for
      // that type.
      deleteWChars(static_cast<char16_t*>(entry.text));
    }
    return entries;
  }

  void* handle = nullptr;
  SetLogCallbacksFn setLogCallbacks;
  ClearLogCallbacksFn clearLogCallbacks;
  GetLogQueueSizeFn utf8Size;
  GetLogQueueSizeFn utf16Size;
  PopLogEntryFn popUtf8;
  PopLogEntryFn popUtf16;
  DeleteCharArrayFn deleteChars;
  DeleteWCharArrayFn deleteWChars;
  void (*logUtf8)(const char*, std::uint8_t);
  void (*logUtf16)(const char16_t*, std::uint8_t);
};

// What the callbacks received, copied while the text was valid.
struct Received {
  int level;
  std::string text;
  std::uint64_t length;
};
// The callbacks are plain functions without a context argument, so what they receive has to go
// into globals, under a mutex because they run on whichever thread logs.
std::mutex receivedMutex;
std::vector<Received> received8;
std::vector<Received> received16;

void recordUtf8(NativeLogEntry entry) {
  std::lock_guard lock(receivedMutex);
  received8.push_back(
      {entry.level, std::string(static_cast<char*>(entry.text), entry.length), entry.length});
}
void recordUtf16(NativeLogEntry entry) {
  std::lock_guard lock(receivedMutex);
  const std::u16string text(static_cast<char16_t*>(entry.text), entry.length);
  // Narrows unit by unit, which is right for ASCII alone; the library's own registration line is
  // ASCII.
  received16.push_back({entry.level, std::string(text.begin(), text.end()), entry.length});
}
// Drops what it gets. As the first of two registrations it shows a missing replacement: received8
// would then stay empty.
void otherUtf8(NativeLogEntry) {}

class NativeLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: clearing logs a UTF-16 line of its own, and with no callbacks left that
    // line lands in the queue. Draining first would leave it there for the test to trip over.
    probe.clearLogCallbacks();
    probe.drainUtf8();
    probe.drainUtf16();
    std::lock_guard lock(receivedMutex);
    received8.clear();
    received16.clear();
  }

  ProbeLibrary probe{"nrv_log_probe_a"};
};

TEST_F(NativeLogTest, ACallbackOfTheLoggingThreadTakesTheMessageInstead) {
  probe.setLogCallbacks(&recordUtf8, &recordUtf16);
  probe.drainUtf16();
  StdoutCapture capture;
  probe.logUtf8("hello", 3);
  const std::string echoed = capture.finish();
  // A callback replaces both other paths, so the message is neither echoed nor queued.
  EXPECT_EQ(echoed, "");
  EXPECT_EQ(probe.utf8Size(), 0u);
  ASSERT_EQ(received8.size(), 1u);
  EXPECT_EQ(received8[0].level, 3);
  EXPECT_EQ(received8[0].text, "hello");
  EXPECT_EQ(received8[0].length, 5u);
  // Registration itself logged on the UTF-16 channel, which has a callback too.
  ASSERT_EQ(received16.size(), 1u);
  EXPECT_EQ(received16[0].text, "Log callback set");
  EXPECT_EQ(received16[0].level, 0);
}

TEST_F(NativeLogTest, WithoutAUtf16CallbackTheRegistrationLineIsQueuedAndEchoedNarrow) {
  // Started before the registration, because the registration's own line is the one expected in
  // the output.
  StdoutCapture capture;
  probe.setLogCallbacks(&recordUtf8, nullptr);
  // Would print nothing if the library had written to stdout with a wide function, since that
  // fixes the stream as wide.
  std::printf("narrow after\n");
  const std::string echoed = capture.finish();
  EXPECT_EQ(echoed, "[STDOUT] Log callback set\nnarrow after\n");
  const auto entries = probe.drainUtf16();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], std::make_pair(0, std::u16string(u"Log callback set")));
  // The missing UTF-16 callback does not affect the UTF-8 one of the same pair.
  probe.logUtf8("to the callback", 1);
  EXPECT_EQ(received8.size(), 1u);
}

TEST_F(NativeLogTest, ASecondRegistrationReplacesTheFirst) {
  probe.setLogCallbacks(&otherUtf8, nullptr);
  probe.setLogCallbacks(&recordUtf8, nullptr);
  probe.logUtf8("second", 1);
  ASSERT_EQ(received8.size(), 1u);
  EXPECT_EQ(received8[0].text, "second");
}

// Callbacks are kept by thread id, so the pair registered here is not used for the new thread,
// whose messages take the queue and the echo.
TEST_F(NativeLogTest, MessagesOfAnotherThreadAreQueuedAndEchoed) {
  probe.setLogCallbacks(&recordUtf8, &recordUtf16);
  StdoutCapture capture;
  std::thread([this] {
    probe.logUtf8("from B", 2);
    // The emoji takes two UTF-16 units and becomes four UTF-8 bytes in the echo, which checks that
    // surrogate pairs are joined in the conversion.
    probe.logUtf16(u"Grüße \U0001F600", 4);
  }).join();
  const std::string echoed = capture.finish();
  EXPECT_EQ(echoed, "[STDOUT] from B\n[STDOUT] Grüße \xF0\x9F\x98\x80\n");
  EXPECT_TRUE(received8.empty());
  EXPECT_EQ(probe.drainUtf8(), (std::vector<std::pair<int, std::string>>{{2, "from B"}}));
  EXPECT_EQ(probe.drainUtf16(),
            (std::vector<std::pair<int, std::u16string>>{{4, u"Grüße \U0001F600"}}));
}

TEST_F(NativeLogTest, ClearingDropsThePairsOfEveryThread) {
  probe.setLogCallbacks(&recordUtf8, &recordUtf16);
  std::thread([this] { probe.setLogCallbacks(&recordUtf8, &recordUtf16); }).join();
  // Both registrations were recorded here, one from each thread. Removing them makes the later
  // empty check prove that the line of the clearing did not reach a callback.
  received16.clear();
  probe.clearLogCallbacks();
  probe.logUtf8("after clear", 1);
  EXPECT_TRUE(received8.empty());
  EXPECT_TRUE(received16.empty());
  EXPECT_EQ(probe.drainUtf8().size(), 1u);
  // The line is logged after the table was emptied, so it is found in the queue and not with the
  // old callback.
  EXPECT_EQ(probe.drainUtf16(),
            (std::vector<std::pair<int, std::u16string>>{{0, u"Log callbacks cleared"}}));
}

TEST_F(NativeLogTest, PopRefusesANullRecordAndLeavesTheRecordAloneWhenEmpty) {
  probe.logUtf8("kept", 1);
  // A null target is refused before anything is taken, so the entry is still counted afterwards.
  EXPECT_FALSE(probe.popUtf8(nullptr));
  EXPECT_EQ(probe.utf8Size(), 1u);
  probe.drainUtf8();

  NativeLogEntry entry{};
  // Marker values that a pop writing to the record would overwrite; they must survive two pops on
  // empty queues.
  entry.level = 9;
  entry.length = 77;
  EXPECT_FALSE(probe.popUtf8(&entry));
  EXPECT_FALSE(probe.popUtf16(&entry));
  EXPECT_EQ(entry.level, 9);
  EXPECT_EQ(entry.length, 77u);
}

TEST_F(NativeLogTest, EntriesComeOutInOrderAndAnEmptyTextHasItsTerminator) {
  probe.logUtf8("one", 0);
  probe.logUtf8("", 1);
  probe.logUtf8("three", 4);
  EXPECT_EQ(probe.utf8Size(), 3u);
  NativeLogEntry entry{};
  ASSERT_TRUE(probe.popUtf8(&entry));
  // The same record is used again, so the text is freed before the next pop replaces the pointer.
  probe.deleteChars(static_cast<char*>(entry.text));
  ASSERT_TRUE(probe.popUtf8(&entry));
  EXPECT_EQ(entry.length, 0u);
  // An empty message still gets an array of one unit for the zero, and the caller must free it
  // like any other.
  ASSERT_NE(entry.text, nullptr);
  EXPECT_EQ(static_cast<char*>(entry.text)[0], '\0');
  probe.deleteChars(static_cast<char*>(entry.text));
  EXPECT_EQ(probe.drainUtf8(), (std::vector<std::pair<int, std::string>>{{4, "three"}}));
}

TEST_F(NativeLogTest, EachLibraryKeepsItsOwnQueuesAndCallbacks) {
  ProbeLibrary other("nrv_log_probe_b");
  other.drainUtf8();
  probe.setLogCallbacks(&recordUtf8, &recordUtf16);
  // Logged from the very thread that registered with the first library; the second has its own
  // callback table, so the message goes to its own queue.
  other.logUtf8("only in b", 1);
  EXPECT_TRUE(received8.empty());
  EXPECT_EQ(probe.utf8Size(), 0u);
  EXPECT_EQ(other.drainUtf8(), (std::vector<std::pair<int, std::string>>{{1, "only in b"}}));
}

TEST_F(NativeLogTest, TwoDrainingThreadsTakeEveryEntryOfManyLoggingThreadsOnce) {
  constexpr int kWriters = 4;
  constexpr int kPerWriter = 500;
  std::mutex takenMutex;
  // A multiset, so that an entry handed to both drainers would show up as a count of two.
  std::multiset<std::string> taken;
  std::atomic<int> writersDone{0};

  auto drainer = [&] {
    for (;;) {
      // Read before draining, not after. If the writers were done at this point, the pass below
      // meets everything they queued; checked afterwards, an entry pushed between the last pop and
      // the check could be left behind.
      const bool last = writersDone.load() == kWriters;
      NativeLogEntry entry{};
      while (probe.popUtf8(&entry)) {
        std::lock_guard lock(takenMutex);
        taken.insert(std::string(static_cast<char*>(entry.text), entry.length));
        probe.deleteChars(static_cast<char*>(entry.text));
      }
      while (probe.popUtf16(&entry)) {
        std::lock_guard lock(takenMutex);
        const std::u16string text(static_cast<char16_t*>(entry.text), entry.length);
        taken.insert(std::string(text.begin(), text.end()));
        probe.deleteWChars(static_cast<char16_t*>(entry.text));
      }
      if (last) return;
      std::this_thread::yield();
    }
  };

  StdoutCapture capture;
  std::vector<std::thread> threads;
  threads.emplace_back(drainer);
  threads.emplace_back(drainer);
  for (int w = 0; w < kWriters; ++w) {
    threads.emplace_back([&, w] {
      for (int i = 0; i < kPerWriter; ++i) {
        const std::string text = std::to_string(w) + ":" + std::to_string(i);
        // Even numbers go to the UTF-8 channel and odd ones to the UTF-16 channel, 250 of each per
        // writer, so both queues get 1000 entries.
        if (i % 2 == 0) {
          probe.logUtf8(text.c_str(), 1);
        } else {
          const std::u16string wide(text.begin(), text.end());
          probe.logUtf16(wide.c_str(), 1);
        }
      }
      // Counted after the writer's last log call has returned, when its entries are already in the
      // queues.
      ++writersDone;
    });
  }
  for (auto& thread : threads) thread.join();
  const std::string echoed = capture.finish();

  // 4 * 500 = 2000 entries in total; together with a count of one for each text this rules out
  // both loss and duplication.
  ASSERT_EQ(taken.size(), static_cast<std::size_t>(kWriters * kPerWriter));
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < kPerWriter; ++i) {
      const std::string text = std::to_string(w) + ":" + std::to_string(i);
      EXPECT_EQ(taken.count(text), 1u) << text;
      // Looks for the whole line. The newline keeps "1:1" from being found in "1:10", and lines
      // mixed by two threads would not match.
      EXPECT_NE(echoed.find("[STDOUT] " + text + "\n"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace nrv::native
