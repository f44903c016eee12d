// The selector's source services on the simulated devices: the lists are copies, and a choice
// opens the source it names even when the lists have changed since it was shown.
#include "simulated_sources.h"

#include "core/log/log_service.h"
#include "core/testing/temp_home.h"

namespace nrv::ui {
namespace {

using testing::simCamera;
using testing::simMode;

// Each test gets a fresh fixture. The temporary home is declared before the simulated sources, so
// it is in place before any service is built and goes after the last one has gone.
class AppSourceServicesTest : public ::testing::Test {
 protected:
  // Searches the whole log history for a warning whose text contains `part`; an entry of another
  // level does not count, even with the same text.
  bool loggedWarning(const std::string& part) const {
    for (const core::LogEntry& entry : core::logService().history()) {
      if (entry.level == core::LogLevel::warning && entry.text.find(part) != std::string::npos)
        return true;
    }
    return false;
  }

  nrv::testing::TempHome home_;
  testing::SimulatedSources sim_;
};

TEST_F(AppSourceServicesTest, ListsTheSimulatedSenderCamerasAndDeckLinkDevices) {
  sim_.addNdiSender("Studio A", "10.0.0.1:5961");
  sim::setCameras(
      {simCamera(u"USB Video", {{{simMode(mf::MFVideoFormat_NV12, 1920, 1080, 30000, 1001)}}})});
  sim_.setDeckLinkDevices({{"DeckLink Mini Recorder", "DeckLink Mini", 42}});
  sim_.listEverything();

  const SourceLists lists = sim_.services().lists();
  ASSERT_EQ(lists.ndi.size(), 1u);
  EXPECT_EQ(lists.ndi[0].name(), "Studio A");
  ASSERT_EQ(lists.cameras.size(), 1u);
  EXPECT_EQ(lists.cameras[0].device.name, "USB Video");
  EXPECT_EQ(lists.cameras[0].device.streams.at(0).mediaTypes.at(0).format,
            input::nrv_cam_video_format_e::vf_NV12);
  EXPECT_EQ(lists.deckLink,
            (std::vector<DeckLinkDeviceEntry>{{"DeckLink Mini Recorder", "DeckLink Mini", 42}}));
}

TEST_F(AppSourceServicesTest, AnNdiChoiceOpensItsSenderWhereverTheListNowHasIt) {
  sim_.addNdiSender("Camera 1", "10.0.0.1:5961");
  sim_.addNdiSender("Camera 2", "10.0.0.2:5961");
  sim_.listEverything();
  // `lists()` hands out copies, so this sender stays as it was when listed, however the service's
  // list changes afterwards.
  const input::NdiSource second = sim_.services().lists().ndi.at(1);
  ASSERT_EQ(second.name(), "Camera 2");

  // A later search finds the first sender gone: the second moves up to position 0.
  ASSERT_EQ(ndisim_remove_sender("Camera 1"), ndisim_ok);
  sim_.listEverything();
  ASSERT_EQ(sim_.services().lists().ndi.size(), 1u);

  // The choice carries the sender itself and no position. Listed at 1 and opened at 0, it shows
  // that the position is looked up when the source is opened.
  sim_.services().openSource(NdiChoice{second});
  ASSERT_EQ(sim_.opened.size(), 1u);
  EXPECT_EQ(sim_.opened[0].ndiPosition, 0);
  EXPECT_FALSE(sim_.opened[0].stop);
}

TEST_F(AppSourceServicesTest, ASourceThatHasGoneOpensNothingAndSaysSo) {
  sim_.addNdiSender("Gone Soon", "10.0.0.9:5961");
  sim_.listEverything();
  // Taken while the sender is still listed, so the choice below names one that the second listing
  // no longer has.
  const input::NdiSource gone = sim_.services().lists().ndi.at(0);
  ASSERT_EQ(ndisim_remove_sender("Gone Soon"), ndisim_ok);
  sim_.listEverything();

  sim_.services().openSource(NdiChoice{gone});
  EXPECT_TRUE(sim_.opened.empty());
  EXPECT_TRUE(loggedWarning("Not opening NDI Gone Soon"));
}

TEST_F(AppSourceServicesTest, ACameraChoiceFindsItsDeviceAndChecksTheMode) {
  const auto nv12 = simMode(mf::MFVideoFormat_NV12, 1280, 720, 30, 1);
  const auto yuy2 = simMode(mf::MFVideoFormat_YUY2, 640, 480, 30, 1);
  sim::setCameras({simCamera(u"Front", {{{nv12}}}), simCamera(u"Side", {{{yuy2, nv12}}})});
  sim_.listEverything();
  // "Side" is camera 1, and its single stream lists YUY2 at 0 and NV12 at 1, hence `at(1)`,
  // `at(0)`, `at(1)`.
  const input::MediaType sideNv12 =
      sim_.services().lists().cameras.at(1).device.streams.at(0).mediaTypes.at(1);
  // Name, listed place, stream, media type and the mode itself. After "Front" goes, place 1 no
  // longer exists, so the name has to find the camera: the key becomes {0, 0, 1}, with stream and
  // media type unchanged.
  const CameraChoice choice{"Side", 1, 0, 1, sideNv12};

  // "Front" unplugged: "Side" is now the first camera.
  sim::setCameras({simCamera(u"Side", {{{yuy2, nv12}}})});
  sim_.listEverything();
  sim_.services().openSource(choice);
  ASSERT_EQ(sim_.opened.size(), 1u);
  EXPECT_EQ(sim_.opened[0].camera, (input::CameraSourceKey{0, 0, 1}));

  // The camera now offers other modes: the chosen one is not opened in another's place.
  sim::setCameras({simCamera(u"Side", {{{yuy2}}})});
  sim_.listEverything();
  sim_.services().openSource(choice);
  // Still the one request from the first opening: the name matches, but media type 1 is gone and
  // the remaining YUY2 is not taken instead.
  EXPECT_EQ(sim_.opened.size(), 1u);
  EXPECT_TRUE(loggedWarning("Not opening Camera Side"));
}

TEST_F(AppSourceServicesTest, TwoCamerasOfOneNameAreToldApartByTheirListedPlace) {
  const auto mode = simMode(mf::MFVideoFormat_YUY2, 640, 480, 30, 1);
  sim::setCameras({simCamera(u"Webcam", {{{mode}}}), simCamera(u"Webcam", {{{mode}}})});
  sim_.listEverything();
  const input::MediaType listed =
      sim_.services().lists().cameras.at(1).device.streams.at(0).mediaTypes.at(0);
  // The name fits both cameras and their modes are equal, so the listed place 1 is all that tells
  // them apart.
  sim_.services().openSource(CameraChoice{"Webcam", 1, 0, 0, listed});
  ASSERT_EQ(sim_.opened.size(), 1u);
  EXPECT_EQ(sim_.opened[0].camera->deviceIndex, 1);
}

TEST_F(AppSourceServicesTest, StopAndDeckLinkChoicesPassStraightOn) {
  sim_.services().openSource(StopAllSources{});
  // Nothing has been listed in this test, so neither choice depends on a list. The id needs more
  // than 32 bits and would come out changed if it were narrowed on the way.
  sim_.services().openSource(DeckLinkChoice{0x1234567890LL});
  ASSERT_EQ(sim_.opened.size(), 2u);
  EXPECT_TRUE(sim_.opened[0].stop);
  EXPECT_EQ(sim_.opened[1].deckLinkPersistentId, 0x1234567890LL);
}

}  // namespace
}  // namespace nrv::ui
