// Opening an NDI sender through the application's source control, as the source selector
// does: by its position in the discovered list, with the names copied out of the runtime.
#include <gmock/gmock.h>

#include <algorithm>

#include "input/sources/source_control.h"
#include "ndi_video_test_support.h"

namespace nrv::input::testing {
namespace {

using ::testing::Contains;

// A name that is not valid UTF-8: shown repaired, connected to with its own bytes.
constexpr const char* kOddName = "CAM \xff B";
// The byte 0xFF cannot occur in UTF-8 and is replaced by the three bytes of U+FFFD.
constexpr const char* kOddNameShown = "CAM \xef\xbf\xbd B";

class NdiSourceOpenTest : public NdiVideoTest {
 protected:
  void TearDown() override { NdiVideoTest::TearDown(); }

  // Waits for the full count because the tests open senders by position. A failed ASSERT here
  // leaves just this helper, not the test that called it.
  void discover(std::size_t count) {
    service_->updateSources({}, {});
    ASSERT_TRUE(waitFor([&] { return service_->sources().value().size() == count; }));
  }

  // Turns the asynchronous openSource into a blocking step by waiting for its callback.
  void open(const OpenSourceRequest& request) {
    bool done = false;
    switcher_.openSource(request, [&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
  }

  // Works on the holders and services of the base fixture, which are constructed before it and
  // destroyed after it.
  SourceSwitcher switcher_{holders_, captures_.services};
};

TEST_F(NdiSourceOpenTest, OpensTheSenderAtItsPositionAndStopsIt) {
  NdiSimSenderConfig first = smallSender();
  ASSERT_EQ(ndisim_add_sender(&first), ndisim_ok);
  NdiSimSenderConfig odd = smallSender(NDIlib_FourCC_video_type_BGRA, 32, 18);
  odd.name = kOddName;
  odd.url = "10.0.0.2:5961";
  ASSERT_EQ(ndisim_add_sender(&odd), ndisim_ok);
  discover(2);

  // Positions count from zero, so this is the second sender added.
  open({.ndiPosition = 1});
  ASSERT_TRUE(switcher_.selected().value().has_value());
  EXPECT_EQ(switcher_.selected().value()->kind(), SourceKind::ndi);
  EXPECT_EQ(switcher_.selected().value()->name, kOddNameShown);
  EXPECT_THAT(linesOf(core::LogServices::main),
              Contains(std::string("INFO Opening NDI Source ") + kOddNameShown + " 10.0.0.2:5961"));
  // Connected by the raw bytes: the simulation knows the sender under kOddName, not under the
  // repaired text. The connection may come after openSource has reported back, hence the wait.
  ASSERT_TRUE(waitFor([] { return ndisim_connection_count(kOddName) == 1; }));
  EXPECT_EQ(ndisim_connection_count(kSenderName), 0);

  ASSERT_EQ(ndisim_emit_frames(kOddName, ndisim_kind_video, 1), ndisim_ok);
  ASSERT_TRUE(waitFor([this] { return slot(0).width == 32; }));
  EXPECT_EQ(holders_.sourceStats.value().fourCC, NDIlib_FourCC_video_type_BGRA);

  // The stop reports back when the worker has ended, so what follows is checked without waiting.
  open({.stop = true});
  EXPECT_FALSE(service_->isVideoWorkerRunning());
  EXPECT_EQ(ndisim_connection_count(kOddName), 0);
  EXPECT_FALSE(switcher_.selected().value().has_value());
  EXPECT_EQ(holders_.sourceStats.value().frameSize, (core::SizeF{0, 0}));
  EXPECT_THAT(ndiLines(), Contains("INFO Ended Video Isolate"));
}

TEST_F(NdiSourceOpenTest, TheAudioReceiverRunsBesideTheVideoOnlyWithAChosenOutputDevice) {
  NdiSimSenderConfig first = smallSender();
  ASSERT_EQ(ndisim_add_sender(&first), ndisim_ok);
  discover(1);
  open({.ndiPosition = 0});
  EXPECT_THAT(ndiLines(), ::testing::Not(Contains("SUCC Started Audio Isolate")))
      << "no device chosen";
  open({.stop = true});

  // A device that this machine does not list: the receiver starts, says so and ends, and the
  // video goes on.
  holders_.audioDevices.update([](core::AudioDeviceState state) {
    state.selectedDevice = core::AudioOutputDevice{"Gone", 42, "ALSA", 2};
    return state;
  });
  open({.ndiPosition = 0});
  // Logged by the time openSource reports back; the device error may come later from the receiver,
  // so it is waited for.
  EXPECT_THAT(ndiLines(), Contains("SUCC Started Audio Isolate"));
  ASSERT_TRUE(waitFor([&] {
    const std::vector<std::string> audio = linesOf(core::LogServices::audio);
    return std::find(audio.begin(), audio.end(), "ERROR Error while opening audio device!") !=
           audio.end();
  }));
  EXPECT_TRUE(service_->isVideoWorkerRunning());
  open({.stop = true});
  EXPECT_THAT(ndiLines(), Contains("SUCC Ended Audio Isolate"));
  EXPECT_TRUE(holders_.audioLevels.value().peakLevels.empty());
}

TEST_F(NdiSourceOpenTest, OpeningAnotherSenderEndsTheFirstWorkerFirst) {
  NdiSimSenderConfig first = smallSender();
  ASSERT_EQ(ndisim_add_sender(&first), ndisim_ok);
  NdiSimSenderConfig second = smallSender(NDIlib_FourCC_video_type_NV12, 48, 24);
  second.name = "CAM 2";
  ASSERT_EQ(ndisim_add_sender(&second), ndisim_ok);
  discover(2);

  open({.ndiPosition = 0});
  ASSERT_TRUE(waitFor([] { return ndisim_connection_count(kSenderName) == 1; }));
  // No stop in between: the switcher itself has to end the first worker.
  open({.ndiPosition = 1});
  ASSERT_TRUE(waitFor([] { return ndisim_connection_count("CAM 2") == 1; }));
  EXPECT_EQ(ndisim_connection_count(kSenderName), 0);
  // The disconnect stands between the two connects, so the first sender is let go before the
  // second is connected.
  EXPECT_THAT(runtimeTrace(), ::testing::HasSubstr("recv_connect,recv_disconnect,recv_connect"));
  ASSERT_EQ(ndisim_emit_frames("CAM 2", ndisim_kind_video, 1), ndisim_ok);
  ASSERT_TRUE(waitFor([this] { return slot(0).width == 48; }));
}

TEST_F(NdiSourceOpenTest, APositionOutsideTheListOpensNothing) {
  NdiSimSenderConfig first = smallSender();
  ASSERT_EQ(ndisim_add_sender(&first), ndisim_ok);
  discover(1);
  // A refused request still calls back, otherwise open() would run into its timeout. With one
  // sender found, 0 is the one valid position.
  open({.ndiPosition = 3});
  EXPECT_FALSE(service_->isVideoWorkerRunning());
  EXPECT_FALSE(switcher_.selected().value().has_value());
  EXPECT_THAT(ndiLines(), Contains("ERROR There is no NDI source at position 3 (1 found)."));
}

}  // namespace
}  // namespace nrv::input::testing
