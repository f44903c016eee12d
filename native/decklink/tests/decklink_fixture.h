/*
 * Declares the library's C exports and gives each test a known starting state on the simulated
 * driver. SetUp installs the devices that the virtual devices() names, initialises the library and
 * enumerates once; TearDown undoes this and checks that no driver object is left. The simulation
 * and the log queue outlive a single test, which is why both ends clear them. Tests call the
 * exports directly and read their effects back through takeLog and streamState.
 */
#pragma once
// A fixture around the real library and the simulated driver: a fresh device set and an
// initialised library for each test, and the library's log read back through its queue.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "nrv_com/result.h"
#include "nrv_decklink/decklink_abi.h"
#include "nrv_native_log/native_log_abi.h"
#include "nrv_sim_decklink/sim_control.h"

extern "C" {
// These declarations must match the library's exports by hand: names with C linkage carry no
// parameter types, so the linker would accept a wrong signature.
std::int32_t initialize(bool verbose);
void dispose();
std::int32_t getVersion(std::int64_t* version);
std::int32_t enumerate(std::int32_t* count, DeckLinkDeviceInfo** devices);
std::int32_t startCapture(std::int64_t persistentId);
std::int32_t stopCapture();
std::int32_t getStreamState(bool* formatChanged, std::int32_t* fieldDominance,
                            std::int32_t* inputFlags, std::int32_t* pixelFormat,
                            std::int64_t* frameDuration, std::int64_t* timeScale,
                            std::int32_t* displayMode);
std::int32_t requestWaitFrame(std::int32_t timeoutMs, DeckLinkFrame** frame);
std::int32_t releaseVideoFrame();
void printHR(std::int32_t result);
void hrToString(std::int32_t result, char** text);
void setLogCallbacks(NativeLogCallback utf8Callback, NativeLogCallback utf16Callback);
std::uint64_t getUtf8LogQueueSize();
bool popUtf8LogEntry(NativeLogEntry* entry);
bool popUtf16LogEntry(NativeLogEntry* entry);
void deleteCharArray(char* text);
void deleteWCharArray(char16_t* text);
}

namespace nrv::native::decklink::testing {

namespace sim = nrv::sim::decklink;
namespace api = nrv::decklink;
using com::HRESULT;

struct LogLine {
  int level;
  std::string text;
  friend bool operator==(const LogLine&, const LogLine&) = default;
  friend void PrintTo(const LogLine& line, std::ostream* out) {
    *out << line.level << ":\"" << line.text << "\"";
  }
};

// Empties both queues but returns just the UTF-8 lines. Each text belongs to the caller after the
// pop and goes back through the deleter for its character type; UTF-16 entries are popped only to
// be freed.
inline std::vector<LogLine> takeLog() {
  std::vector<LogLine> lines;
  NativeLogEntry entry{};
  while (popUtf8LogEntry(&entry)) {
    lines.push_back({entry.level, std::string(static_cast<char*>(entry.text), entry.length)});
    deleteCharArray(static_cast<char*>(entry.text));
  }
  while (popUtf16LogEntry(&entry)) deleteWCharArray(static_cast<char16_t*>(entry.text));
  return lines;
}

inline bool contains(const std::vector<LogLine>& lines, int level, const std::string& text) {
  for (const LogLine& line : lines) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

// Whether a failure line for this code was written at this level.
inline bool hasFailureLine(const std::vector<LogLine>& lines, int level, HRESULT result) {
  // An eight-digit code gives a prefix of 12 + 16 = 28 characters, which fits with its terminator.
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "[0x%x] Failed at line ", static_cast<unsigned>(result));
  for (const LogLine& line : lines) {
    // rfind from position 0 tests whether the line starts with the prefix; the line number after
    // it is left open, so edits to the library do not break tests.
    if (line.level == level && line.text.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

inline constexpr int kSuccess = 0, kInfo = 1, kWarning = 2, kError = 3;

// Frees an enumerate list the way the application does.
inline void freeDeviceList(DeckLinkDeviceInfo* devices, std::int32_t count) {
  // The strings go before the array that holds their pointers. A name may be null, which std::free
  // accepts.
  for (std::int32_t i = 0; i < count; ++i) {
    std::free(devices[i].displayName);
    std::free(devices[i].serialPortDeviceName);
    std::free(devices[i].modelName);
  }
  std::free(devices);
}

class DeckLinkTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kDeviceId = 0x1001;

  // The order counts: failures left by an earlier test would hit initialize or the enumeration.
  // Verbose logging is on because tests expect informational lines, and the closing takeLog drops
  // those of the setup itself.
  void SetUp() override {
    sim::clearFailures();
    sim::setDriverInstalled(true);
    sim::setDevices(devices());
    ASSERT_EQ(initialize(true), 0);
    ASSERT_EQ(listDevices(), 0);
    takeLog();
  }

  // Runs after each test, whatever state it left, so the results are ignored. The devices are
  // removed before the count, or the simulation's own objects would be counted too.
  void TearDown() override {
    stopCapture();
    dispose();
    sim::clearFailures();
    sim::setDevices({});
    takeLog();
    EXPECT_EQ(sim::liveObjectCount(), 0u) << "a driver object outlived the library's use of it";
  }

  virtual std::vector<sim::SimDevice> devices() const {
    return {sim::captureDevice(kDeviceId, "Sim One")};
  }

  // Enumerates and frees the list, so that the library knows the devices.
  static HRESULT listDevices() {
    std::int32_t count = 0;
    DeckLinkDeviceInfo* list = nullptr;
    const HRESULT result = enumerate(&count, &list);
    if (result == 0) freeDeviceList(list, count);
    return result;
  }

  struct State {
    bool changed = false;
    std::int32_t fieldDominance = 0, inputFlags = 0, pixelFormat = 0, displayMode = 0;
    std::int64_t frameDuration = 0, timeScale = 0;
  };
  // Needs a running capture; otherwise the expectation fails and the defaults are returned.
  static State streamState() {
    State s;
    EXPECT_EQ(getStreamState(&s.changed, &s.fieldDominance, &s.inputFlags, &s.pixelFormat,
                             &s.frameDuration, &s.timeScale, &s.displayMode),
              0);
    return s;
  }
};

}  // namespace nrv::native::decklink::testing
