// The library before initialize, without a driver, and after dispose; version and result texts.

#include <regex>

#include "../../log/tests/stdout_capture.h"
#include "decklink_fixture.h"

namespace nrv::native::decklink::testing {
namespace {

// Each call that needs an initialised library, with the line it writes when it is not.
struct Refusal {
  const char* name;
  // Wraps the export with fixed arguments, so that calls with different signatures fit in one
  // table.
  std::function<HRESULT()> call;
  const char* line;
};

// The output variables are static because the lambdas run after this function has returned;
// ordinary locals would be gone by then.
std::vector<Refusal> refusals() {
  static DeckLinkFrame* frame = nullptr;
  static std::int32_t count = 0;
  static DeckLinkDeviceInfo* list = nullptr;
  return {
      {"enumerate", [] { return enumerate(&count, &list); },
       "Capture Object not m_initialized! [enumerate]"},
      {"startCapture", [] { return startCapture(1); },
       "Capture Object not m_initialized! [startCapture]"},
      {"stopCapture", [] { return stopCapture(); }, "Capture Object not m_initialized!"},
      {"getStreamState",
       [] { return getStreamState(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); },
       "Capture Object not m_initialized! [getStreamState]"},
      {"requestWaitFrame", [] { return requestWaitFrame(10, &frame); },
       "Capture Object not m_initialized! [requestWaitFrame]"},
      {"getVersion",
       [] {
         // A local is enough here, since it lives inside the lambda and is needed just for the
         // duration of the call.
         std::int64_t version = 0;
         return getVersion(&version);
       },
       "Capture Object not m_initialized! [getVersion]"},
  };
}

// Starts each test with a library that was initialised once and then disposed, and with an empty
// log, so that the lines found belong to the test.
class UninitialisedTest : public DeckLinkTest {
 protected:
  void SetUp() override {
    DeckLinkTest::SetUp();
    dispose();
    takeLog();
  }
};

TEST_F(UninitialisedTest, EveryCallIsRefusedWithItsLineAfterDispose) {
  // initialize(true) of SetUp left the verbose flag set, so getVersion speaks too.
  for (const Refusal& refusal : refusals()) {
    // The log is emptied after each call, so the one-entry list proves that the call wrote its own
    // line and nothing else; the name tells which table row failed.
    EXPECT_EQ(refusal.call(), com::E_ABORT) << refusal.name;
    EXPECT_EQ(takeLog(), (std::vector<LogLine>{{kError, refusal.line}})) << refusal.name;
  }
  // Kept out of the table because it has a different reason to refuse: its line speaks of the
  // missing callback, not of the initialisation.
  EXPECT_EQ(releaseVideoFrame(), com::E_ABORT);
  EXPECT_EQ(
      takeLog(),
      (std::vector<LogLine>{{kError, "InputCallback has not been set up. [releaseVideoFrame]"}}));
}

TEST_F(UninitialisedTest, GetVersionIsSilentWithoutTheVerboseFlag) {
  sim::setDriverInstalled(false);
  initialize(false);  // fails without a driver, but sets the flag
  takeLog();
  std::int64_t version = 0;
  // The result is the same as with the verbose flag; the flag decides about the line alone.
  EXPECT_EQ(getVersion(&version), com::E_ABORT);
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(UninitialisedTest, InitializeAgainAfterDisposeWorks) {
  ASSERT_EQ(initialize(false), 0);
  ASSERT_EQ(listDevices(), 0);
  EXPECT_EQ(startCapture(kDeviceId), 0);
}

// A failed initialize leaves the library refusing calls just as dispose does, and it is not final:
// once the driver is there, the next attempt succeeds.
TEST_F(UninitialisedTest, WithoutADriverInitializeSaysSoAndNothingElseRuns) {
  sim::setDriverInstalled(false);
  EXPECT_EQ(initialize(false), com::REGDB_E_CLASSNOTREG);
  const auto log = takeLog();
  // Two lines are expected, one with the result code and one in plain words for the user.
  EXPECT_TRUE(hasFailureLine(log, kError, com::REGDB_E_CLASSNOTREG));
  EXPECT_TRUE(contains(log, kError,
                       "The DeckLink driver is not installed: no DeckLink device can be used."));
  std::int32_t count = 0;
  DeckLinkDeviceInfo* list = nullptr;
  EXPECT_EQ(enumerate(&count, &list), com::E_ABORT);
  sim::setDriverInstalled(true);
  EXPECT_EQ(initialize(false), 0);
}

// One failing iterator must give two error lines but a single result, and the listing at the end
// shows that the failure does not stick.
TEST_F(DeckLinkTest, EnumerateWhoseFreshIteratorFailsReportsItTwice) {
  sim::failCall({sim::SimCall::createIterator, com::E_OUTOFMEMORY, sim::kAnyDevice, {}, 1});
  std::int32_t count = 0;
  DeckLinkDeviceInfo* list = nullptr;
  EXPECT_EQ(enumerate(&count, &list), com::E_OUTOFMEMORY);
  const auto log = takeLog();
  EXPECT_EQ(
      std::count_if(log.begin(), log.end(), [](const LogLine& l) { return l.level == kError; }), 2);
  EXPECT_EQ(listDevices(), 0);
}

TEST_F(DeckLinkTest, GetVersionGivesThePackedApiVersion) {
  sim::setApiVersion(0x0C040100);
  std::int64_t version = 0;
  EXPECT_EQ(getVersion(&version), 0);
  // The packed number must come back unchanged in the 64-bit output; the export does not take it
  // apart.
  EXPECT_EQ(version, 0x0C040100);
  sim::failCall({sim::SimCall::queryApiInformation, com::E_NOINTERFACE});
  EXPECT_EQ(getVersion(&version), com::E_NOINTERFACE);
  EXPECT_TRUE(hasFailureLine(takeLog(), kError, com::E_NOINTERFACE));
  EXPECT_EQ(getVersion(nullptr), com::E_POINTER);
}

TEST(ResultText, GivesTheSystemsTextOrUnknownError) {
  struct Case {
    HRESULT result;
    const char* text;
  };
  const Case cases[] = {
      {0, "The operation completed successfully."},
      {com::E_FAIL, "Unspecified error"},
      {com::E_ABORT, "Operation aborted"},
      {static_cast<HRESULT>(0x8badf00du), "unknown error"},
  };
  for (const Case& c : cases) {
    // hrToString allocates the text and the caller frees it with deleteCharArray, in the fallback
    // case too.
    char* text = nullptr;
    hrToString(c.result, &text);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.text);
    deleteCharArray(text);
  }
  // A null target must be tolerated; getting past this call is the whole check.
  hrToString(0, nullptr);

  // Started just before printHR, so that the captured output holds its one line and the newline.
  nrv::native::testing::StdoutCapture capture;
  printHR(com::E_FAIL);
  EXPECT_EQ(capture.finish(), "Unspecified error\n");
}

TEST_F(DeckLinkTest, AFailureLineNamesTheCodeThePlaceAndTheText) {
  sim::failCall({sim::SimCall::queryInput, com::E_ACCESSDENIED});
  EXPECT_EQ(startCapture(kDeviceId), com::E_ACCESSDENIED);
  const auto log = takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, kError);
  // regex_match has to cover the entire text, final newline included. The line number and the
  // directory are left open, so edits to the source or another build folder do not break the test.
  EXPECT_TRUE(std::regex_match(
      log[0].text,
      std::regex(
          "\\[0x80070005\\] Failed at line [0-9]+ of file \"[^\"]*capture_session\\.cpp\"\\.\n"
          "\"Access is denied\\.\"\n")))
      << log[0].text;
}

}  // namespace
}  // namespace nrv::native::decklink::testing
