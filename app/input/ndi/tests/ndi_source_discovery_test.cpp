// Discovery through the real service and runtime: senders that come and go while a search runs,
// one search at a time, a search that finds nothing, and disposal in the middle of a search.
#include <gmock/gmock.h>

#include "ndi_service_test_support.h"

namespace nrv::input::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

std::vector<std::string> names(const NdiService& service) {
  std::vector<std::string> result;
  for (const NdiSource& source : service.sources().value()) {
    result.push_back(source.name());
  }
  return result;
}

class NdiSourceDiscoveryTest : public NdiServiceTest {
 protected:
  // A search that outlasts the test even on a loaded machine; the service's disposal ends it.
  static NdiServiceOptions longSearch() {
    NdiServiceOptions o = options();
    // Changes the length of the search alone; the other options stay as the fixture sets them.
    o.searchTiming.searchFor = std::chrono::seconds(60);
    return o;
  }
};

TEST_F(NdiSourceDiscoveryTest, FollowsSendersThatComeAndGo) {
  addSender("CAM A", "10.0.0.1:5961");
  addSender("CAM B", nullptr);
  NdiService service(context(), longSearch());
  int changes = 0;
  service.updateSources([&] { ++changes; }, {});
  EXPECT_TRUE(service.isSearching());

  // The list changes when the worker's message is handled on this thread, so the event loop has to
  // run while waiting.
  ASSERT_TRUE(processEventsUntil([&] { return names(service).size() == 2; }));
  EXPECT_THAT(names(service), ElementsAre("CAM A", "CAM B"));
  EXPECT_EQ(service.sources().value()[0].url(), "10.0.0.1:5961");
  EXPECT_EQ(service.sources().value()[1].url(), "Unknown");

  // Added after the list of two was seen, so that two and three are reported as separate changes.
  addSender("CAM C");
  ASSERT_TRUE(processEventsUntil([&] { return names(service).size() == 3; }));
  ASSERT_EQ(ndisim_remove_sender("CAM A"), ndisim_ok);
  ASSERT_EQ(ndisim_remove_sender("CAM B"), ndisim_ok);
  ASSERT_EQ(ndisim_remove_sender("CAM C"), ndisim_ok);
  ASSERT_TRUE(processEventsUntil([&] { return names(service).empty(); }));
  // An empty list does not end the search.
  EXPECT_TRUE(service.isSearching());
  // Two, three and none make at least three changes. The worker may catch the three removals in
  // more than one look, so the exact number is not fixed.
  EXPECT_GE(changes, 3);

  const std::vector<std::string> lines = ndiLines();
  EXPECT_THAT(lines, Contains("INFO Started Source Isolate"));
  EXPECT_THAT(lines, Contains("INFO Found 2 NDI Sources."));
  EXPECT_THAT(lines, Contains("INFO Found 3 NDI Sources."));
  EXPECT_EQ(lines.back(), "INFO Found 0 NDI Sources.");
}

TEST_F(NdiSourceDiscoveryTest, OneSearchAtATime) {
  NdiService service(context(), options());
  bool firstEnded = false;
  bool secondEnded = false;
  service.updateSources({}, [&] { firstEnded = true; });
  const size_t linesBefore = ndiLines().size();
  service.updateSources({}, [&] { secondEnded = true; });
  EXPECT_TRUE(secondEnded) << "the second call returns at once";
  // No event has been processed since the first call, so its end cannot have been delivered.
  EXPECT_FALSE(firstEnded);
  EXPECT_EQ(ndiLines().size(), linesBefore) << "and logs nothing";
  // The first search runs out by itself under the fixture's short timing, well inside the wait's
  // 5000 ms.
  ASSERT_TRUE(processEventsUntil([&] { return firstEnded; }));
}

TEST_F(NdiSourceDiscoveryTest, SearchThatFindsNothingChangesNothing) {
  NdiService service(context(), options());
  int changes = 0;
  bool ended = false;
  service.updateSources([&] { ++changes; }, [&] { ended = true; });
  ASSERT_TRUE(processEventsUntil([&] { return ended; }));
  EXPECT_FALSE(service.isSearching());
  // The list starts empty and stays so, which counts as no change and logs no Found line.
  EXPECT_EQ(changes, 0);
  EXPECT_THAT(ndiLines(), Not(Contains(::testing::StartsWith("INFO Found"))));
  EXPECT_EQ(ndiLines().back(), "INFO Ended Source Isolate");
}

TEST_F(NdiSourceDiscoveryTest, ListOutlivesTheRuntimesArrayAndShowsRepairedNames) {
  // 0xC3 opens a two-byte UTF-8 sequence that 0x28 cannot continue, so 0xC3 alone becomes U+FFFD
  // and the '(' stays.
  addSender("BAD \xC3\x28 NAME");
  NdiService service(context(), longSearch());
  service.updateSources({}, {});
  ASSERT_TRUE(processEventsUntil([&] { return service.sources().value().size() == 1; }));

  // The worker's next look makes the runtime free the array the first list was read from.
  addSender("OTHER");
  ASSERT_TRUE(processEventsUntil([&] { return service.sources().value().size() == 2; }));
  EXPECT_THAT(names(service), ElementsAre("BAD \xEF\xBF\xBD( NAME", "OTHER"));
}

TEST_F(NdiSourceDiscoveryTest, DisposalStopsTheSearchBeforeTheFinderGoes) {
  addSender("CAM");
  NdiService service(context(), longSearch());
  bool ended = false;
  service.updateSources({}, [&] { ended = true; });
  ASSERT_TRUE(processEventsUntil([&] { return !service.sources().value().empty(); }));
  // The worker uses the finder, so disposal has to stop it before destroying the finder. The
  // sources found so far are dropped as well.
  service.dispose();
  EXPECT_FALSE(service.isSearching());
  EXPECT_TRUE(service.sources().value().empty());
  EXPECT_EQ(ndisim_live_finders(), 0);
  processEventsUntil([] { return false; }, 100);  // late messages of the stopped search are dropped
  // Unlike a search that runs out, one cut off by disposal does not call its end callback.
  EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace nrv::input::testing
