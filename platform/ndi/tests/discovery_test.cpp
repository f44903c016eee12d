// Finders against the simulated network: senders that come and go, the source array's contents
// and the calls that can be told to fail.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "sim_test_support.h"

namespace nrv::sim::testing {
namespace {

using DiscoveryTest = SimNetworkTest;

// Copies the names in array order, so a test can compare them by value. A count of 0 gives an
// empty vector without touching the pointer; the names themselves must not be null.
std::vector<std::string> names(const NDIlib_source_t* sources, uint32_t count) {
  std::vector<std::string> result;
  for (uint32_t i = 0; i < count; ++i) {
    result.emplace_back(sources[i].name);
  }
  return result;
}

TEST_F(DiscoveryTest, FinderFollowsSendersThatComeAndGo) {
  // The finder exists before the first sender, so the later waits report changes that it saw
  // happen.
  const FinderPtr finder = makeFinder();
  ASSERT_NE(finder, nullptr);
  EXPECT_FALSE(NDIlib_find_wait_for_sources(finder.get(), 20)) << "empty network, nothing changed";

  const auto a = senderConfig("CAM A", "10.0.0.1:5961");
  // A sender without a URL is listed with a null urlAddress, not with an empty text, so readers of
  // the list have to allow for null.
  const auto b = senderConfig("CAM B", nullptr);
  ASSERT_EQ(ndisim_add_sender(&a), ndisim_ok);
  ASSERT_EQ(ndisim_add_sender(&b), ndisim_ok);
  ASSERT_TRUE(NDIlib_find_wait_for_sources(finder.get(), 1000));

  uint32_t count = 0;
  const NDIlib_source_t* sources = NDIlib_find_get_current_sources(finder.get(), &count);
  ASSERT_EQ(count, 2U);
  EXPECT_EQ(names(sources, count), (std::vector<std::string>{"CAM A", "CAM B"}));
  EXPECT_STREQ(sources[0].urlAddress, "10.0.0.1:5961");
  EXPECT_EQ(sources[1].urlAddress, nullptr);
  // Fetching the list marks the changes as seen; the wait is true again after a further change,
  // such as the removal below.
  EXPECT_FALSE(NDIlib_find_wait_for_sources(finder.get(), 20))
      << "list handed out, no change since";

  ASSERT_EQ(ndisim_remove_sender("CAM A"), ndisim_ok);
  ASSERT_TRUE(NDIlib_find_wait_for_sources(finder.get(), 1000));
  // The pointer is fetched anew after each change instead of reading on in the array from the
  // earlier call.
  sources = NDIlib_find_get_current_sources(finder.get(), &count);
  EXPECT_EQ(names(sources, count), (std::vector<std::string>{"CAM B"}));

  ASSERT_EQ(ndisim_remove_sender("CAM B"), ndisim_ok);
  ASSERT_TRUE(NDIlib_find_wait_for_sources(finder.get(), 1000));
  // An empty network gives a null array and a count of 0, and the count is written even though
  // there is no list.
  EXPECT_EQ(NDIlib_find_get_current_sources(finder.get(), &count), nullptr);
  EXPECT_EQ(count, 0U);
}

TEST_F(DiscoveryTest, WaitWakesWhenASenderAppearsMeanwhile) {
  const FinderPtr finder = makeFinder();
  // The 50 ms delay gives the main thread time to be waiting already when the sender appears; the
  // 5 s limit is there for slow machines.
  std::thread announcer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto a = senderConfig("LATE", "10.0.0.9:5961");
    ndisim_add_sender(&a);
  });
  // EXPECT and not ASSERT: leaving the test before join() would destroy a running thread object,
  // which ends the program.
  EXPECT_TRUE(NDIlib_find_wait_for_sources(finder.get(), 5000));
  announcer.join();
}

TEST_F(DiscoveryTest, SenderTextsAreCopiedAndMayHoldAnyBytes) {
  // C3 opens a two-byte UTF-8 sequence, but 28 cannot continue it, so the name is not valid UTF-8
  // and must still come through unchanged.
  std::string name = "BAD \xC3\x28 NAME";
  auto config = senderConfig(name.c_str());
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  // Overwrites the 11 characters in place, where config.name points. Had the runtime kept the
  // pointer, the finder would now list a row of x characters.
  name.assign(name.size(), 'x');  // the runtime kept its own copy

  const FinderPtr finder = makeFinder();
  uint32_t count = 0;
  const NDIlib_source_t* sources = NDIlib_find_get_current_sources(finder.get(), &count);
  ASSERT_EQ(count, 1U);
  EXPECT_STREQ(sources[0].name, "BAD \xC3\x28 NAME");
}

TEST_F(DiscoveryTest, ControlRejectsBadSenders) {
  auto config = senderConfig("ONE");
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  EXPECT_EQ(ndisim_add_sender(&config), ndisim_duplicate_name);

  // A label for the failure message and a function that spoils a valid config. Lambdas without
  // captures convert to this plain function pointer.
  struct Case {
    const char* what;
    void (*breakIt)(NdiSimSenderConfig&);
  };
  // Values are picked to break one rule at a time: -2 and 65538 are even, so they fail for their
  // sign and size and not for being odd.
  const Case cases[] = {
      {"no name", [](NdiSimSenderConfig& c) { c.name = nullptr; }},
      {"zero width", [](NdiSimSenderConfig& c) { c.width = 0; }},
      {"odd width for 4:2:2", [](NdiSimSenderConfig& c) { c.width = 1919; }},
      {"odd height for 4:2:0",
       [](NdiSimSenderConfig& c) {
         // The odd height needs a format that halves the chroma rows, so this case changes two
         // fields.
         c.fourCC = NDIlib_FourCC_video_type_NV12;
         c.height = 1081;
       }},
      {"beyond the size cap", [](NdiSimSenderConfig& c) { c.width = 20000; }},
      {"zero rate denominator", [](NdiSimSenderConfig& c) { c.frameRateD = 0; }},
      {"no audio channels", [](NdiSimSenderConfig& c) { c.audioChannels = 0; }},
      {"odd row padding", [](NdiSimSenderConfig& c) { c.rowPaddingBytes = 3; }},
      {"negative row padding", [](NdiSimSenderConfig& c) { c.rowPaddingBytes = -2; }},
      {"row padding beyond its cap", [](NdiSimSenderConfig& c) { c.rowPaddingBytes = 65538; }},
  };
  for (const Case& c : cases) {
    // A new config for each case keeps one fault from carrying over to the next. The name "TWO" is
    // not in use, so a refusal cannot come from a duplicate name.
    auto broken = senderConfig("TWO");
    c.breakIt(broken);
    EXPECT_EQ(ndisim_add_sender(&broken), ndisim_invalid_argument) << c.what;
  }
  // "ONE" is still the sole sender: a refused config leaves nothing behind, which the failed
  // removal of "TWO" confirms.
  EXPECT_EQ(ndisim_sender_count(), 1);
  EXPECT_EQ(ndisim_remove_sender("TWO"), ndisim_no_such_sender);
}

TEST_F(DiscoveryTest, DemoSendersCoverThreeLayoutsAtHdAndUhdPaddedRowsAndUhdAt5994) {
  ndisim_load_demo_senders();
  const FinderPtr finder = makeFinder();
  uint32_t count = 0;
  const NDIlib_source_t* sources = NDIlib_find_get_current_sources(finder.get(), &count);
  ASSERT_EQ(count, 8U);
  std::vector<std::pair<uint32_t, int32_t>> seen;
  std::vector<int32_t> strides;
  for (uint32_t i = 0; i < count; ++i) {
    // Connects by listed name, one receiver per turn. The frame is captured without being emitted
    // first, so this also shows that the demo senders run by themselves.
    const ReceiverPtr receiver = connectTo(sources[i].name);
    NDIlib_video_frame_v2_t frame{};
    ASSERT_EQ(NDIlib_recv_capture_v3(receiver.get(), &frame, nullptr, nullptr, 2000),
              NDIlib_frame_type_video)
        << sources[i].name;
    seen.emplace_back(frame.fourCC, frame.yres);
    strides.push_back(frame.lineStrideBytes);
    NDIlib_recv_free_video_v2(receiver.get(), &frame);
  }
  // Compared in the order of the finder's list, so reordering the demo senders breaks this test
  // even if the set is the same.
  const std::vector<std::pair<uint32_t, int32_t>> expected{
      {NDIlib_FourCC_video_type_UYVY, 1080}, {NDIlib_FourCC_video_type_UYVY, 2160},
      {NDIlib_FourCC_video_type_BGRA, 1080}, {NDIlib_FourCC_video_type_BGRA, 2160},
      {NDIlib_FourCC_video_type_NV12, 1080}, {NDIlib_FourCC_video_type_NV12, 2160},
      {NDIlib_FourCC_video_type_UYVY, 1080}, {NDIlib_FourCC_video_type_UYVY, 2160}};
  EXPECT_EQ(seen, expected);
  // Tight rows are width x 2 for UYVY, x 4 for BGRA and x 1 for NV12. The seventh is the padded
  // one: 1920 x 2 = 3840 bytes of picture plus 256 make 4096.
  EXPECT_EQ(strides, (std::vector<int32_t>{3840, 7680, 7680, 15360, 1920, 3840, 4096, 7680}));
}

TEST_F(DiscoveryTest, CallsToldToFailFail) {
  // Each failure is set just before the call it concerns. A refused creation shows as an empty
  // pointer from makeFinder or makeReceiver.
  ndisim_set_failure(ndisim_fail_cpu_check, 1);
  EXPECT_FALSE(NDIlib_is_supported_CPU());
  ndisim_set_failure(ndisim_fail_initialize, 1);
  EXPECT_FALSE(NDIlib_initialize());
  ndisim_set_failure(ndisim_fail_version, 1);
  EXPECT_EQ(NDIlib_version(), nullptr);
  ndisim_set_failure(ndisim_fail_find_create, 1);
  EXPECT_EQ(makeFinder(), nullptr);
  ndisim_set_failure(ndisim_fail_recv_create, 1);
  EXPECT_EQ(makeReceiver(), nullptr);

  // The reset clears the requested failures, so the same runtime calls succeed again; the destroy
  // at the end pairs with the successful initialize.
  ndisim_reset();
  EXPECT_TRUE(NDIlib_is_supported_CPU());
  ASSERT_TRUE(NDIlib_initialize());
  EXPECT_NE(NDIlib_version(), nullptr);
  EXPECT_NE(NDIlib_v5_load(), nullptr);
  NDIlib_destroy();
}

TEST_F(DiscoveryTest, ForeignHandlesDoNothing) {
  // The address of a local int stands for a handle that the runtime did not create; the calls must
  // recognise this without using what it points to as a finder.
  int notAFinder = 0;
  auto* bogus = reinterpret_cast<NDIlib_find_instance_t>(&notAFinder);
  // Starts at 7 so that the 0 below proves that the call wrote the count.
  uint32_t count = 7;
  EXPECT_EQ(NDIlib_find_get_current_sources(bogus, &count), nullptr);
  EXPECT_EQ(count, 0U);
  EXPECT_FALSE(NDIlib_find_wait_for_sources(bogus, 0));
  NDIlib_find_destroy(bogus);
  NDIlib_find_destroy(nullptr);
  EXPECT_EQ(ndisim_live_finders(), 0);
}

TEST_F(DiscoveryTest, CreateSettingsAndLifecycleAreRecorded) {
  {
    // The order matters: locals are destroyed in reverse, so the receiver goes before the finder,
    // as the trace below expects.
    const FinderPtr finder = makeFinder();
    // No sender has this name, yet connecting is accepted and recorded.
    const ReceiverPtr receiver = connectTo("NOBODY");
    EXPECT_EQ(ndisim_live_finders(), 1);
    EXPECT_EQ(ndisim_live_receivers(), 1);
    NdiSimCreateInfo info{};
    ndisim_last_create_info(&info);
    // These are the numeric values of the settings that makeReceiver and makeFinder pass, so a
    // change there has to be followed here.
    EXPECT_EQ(info.recvColorFormat, 1);
    EXPECT_EQ(info.recvBandwidth, 100);
    EXPECT_STREQ(info.recvName, "test receiver");
    EXPECT_EQ(info.findShowLocalSources, 1);
    EXPECT_EQ(info.findGroupsGiven, 0);
  }
  // Read after the inner scope has closed, so that both destroy calls are in the trace. The
  // control API calls made in between do not appear in it.
  char trace[256];
  ndisim_call_trace(trace, sizeof(trace));
  EXPECT_STREQ(trace, "find_create2,recv_create_v3,recv_connect,recv_destroy,find_destroy");
}

}  // namespace
}  // namespace nrv::sim::testing
