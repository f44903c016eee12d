// The camera library's device list: what enumeration reads from the framework, how each kind of
// failure shows, and the copies handed to the caller.

#include <cstdlib>

#include "camera_library.h"

namespace nrv::camera_test {
namespace {

using sim::ForcedFailure;
using sim::SimCall;
using sim::SimStream;
using L = nrv_com_log_level_e;

// Uses plain TEST, not the fixture, so no setup runs first. The child reports through its exit
// code: 0 if the call was refused as expected, 1 otherwise.
TEST(CameraLibraryFresh, EnumerationBeforeInitializeIsRefused) {
  // In a child process, where nothing has initialised the library yet.
  EXPECT_EXIT(std::exit(enumerateDevices() == cr_not_initialized ? 0 : 1),
              ::testing::ExitedWithCode(0), "");
}

TEST_F(CameraLibrary, ListsDevicesStreamsAndMediaTypesFieldByField) {
  // The first name holds a non-ASCII character, so a lossy conversion would show in the
  // comparison. The second stream has no types at all.
  attach({camera(u"Desk Cam \u00e9", {SimStream{{kYuy2Small, kNv12Small}}, SimStream{}}),
          camera(u"Rgb Cam", {SimStream{{kRgb24Small}}})});
  VideoDeviceInfos* infos = allocateDeviceInfos();
  ASSERT_NE(infos, nullptr);
  ASSERT_EQ(infos->count, 2u);
  const VideoDeviceInfo& desk = infos->devices[0];
  EXPECT_EQ(std::u16string(desk.name), u"Desk Cam \u00e9");
  ASSERT_EQ(desk.streamCount, 2u);
  EXPECT_EQ(desk.streams[0].streamIndex, 0u);
  ASSERT_EQ(desk.streams[0].mediaTypeCount, 2u);
  // Index 1 is the second type attached: the order of the framework is kept, and startCapture
  // takes these same indices.
  const VideoMediaType& nv12 = desk.streams[0].mediaTypes[1];
  EXPECT_EQ(nv12.format, vf_NV12);
  EXPECT_EQ(nv12.width, 32u);
  EXPECT_EQ(nv12.height, 4u);
  EXPECT_EQ(nv12.frameRateNumerator, 30000u);
  EXPECT_EQ(nv12.frameRateDenominator, 1001u);
  EXPECT_EQ(desk.streams[0].mediaTypes[0].format, vf_YUY2);
  // A stream without types is listed with none.
  EXPECT_EQ(desk.streams[1].streamIndex, 1u);
  EXPECT_EQ(desk.streams[1].mediaTypeCount, 0u);
  EXPECT_EQ(infos->devices[1].streams[0].mediaTypes[0].format, vf_RGB24);

  // Copies are independent of each other and of the library's list.
  VideoDeviceInfos* second = allocateDeviceInfos();
  // Freed before the second copy is read, so any memory shared between the two would show in the
  // checks that follow.
  freeVideoDeviceInfos(infos);
  EXPECT_EQ(std::u16string(second->devices[1].name), u"Rgb Cam");
  // Frees the types of one stream and leaves its pointer null, so the later free of the whole list
  // does not release them twice.
  freeVideoStream(&second->devices[0].streams[0]);
  EXPECT_EQ(second->devices[0].streams[0].mediaTypes, nullptr);
  freeVideoDeviceInfos(second);
  // Null is accepted and does nothing.
  freeVideoDeviceInfos(nullptr);
  EXPECT_EQ(sim::activeMediaSourceCount(), 0u) << "enumeration shuts each device down again";
}

TEST_F(CameraLibrary, NoCamerasGivesAnEmptyList) {
  attach({});
  VideoDeviceInfos* infos = allocateDeviceInfos();
  // An empty list is still a record with count 0 and a null array, and the caller frees it like
  // any other.
  EXPECT_EQ(infos->count, 0u);
  EXPECT_EQ(infos->devices, nullptr);
  freeVideoDeviceInfos(infos);
}

TEST_F(CameraLibrary, UnknownSubtypeEndsTheStreamsAtThatType) {
  sim::SimMediaType compressed = kYuy2Small;
  // A four-character code that the format table does not contain.
  compressed.subtype = mf::mfBaseSubtype(mf::mfFourCc("ZZZZ"));
  sim::SimMediaType audio = kYuy2Small;
  audio.majorType = mf::MFMediaType_Audio;
  // In the first stream YUY2 is kept, the unknown type stops the reading, and the NV12 after it is
  // lost together with the whole second stream. The audio camera keeps its stream, with no types
  // in it.
  attach(
      {camera(u"Odd", {SimStream{{kYuy2Small, compressed, kNv12Small}}, SimStream{{kNv12Small}}}),
       camera(u"Audio", {SimStream{{audio}}})});
  VideoDeviceInfos* infos = allocateDeviceInfos();
  ASSERT_EQ(infos->count, 2u);
  ASSERT_EQ(infos->devices[0].streamCount, 1u) << "no stream is read after the failing one";
  EXPECT_EQ(infos->devices[0].streams[0].mediaTypeCount, 1u);
  EXPECT_EQ(infos->devices[1].streams[0].mediaTypeCount, 0u);
  freeVideoDeviceInfos(infos);
  EXPECT_TRUE(
      logged("Unknown video subtype in NRV_Cam_VideoCaptureManager::getVideoSource", L::error));
  EXPECT_TRUE(
      logged("Failed to get video source in NRV_Cam_VideoCaptureManager::enumerate_devices: "
             "[-1072873832] The format is not supported.",
             L::error));
  EXPECT_TRUE(
      logged("Major type is not video in NRV_Cam_VideoCaptureManager::getVideoSource", L::error));
}

// Runs a second enumeration with one forced failure per row. A failure of the enumeration as a
// whole returns cr_error and keeps the previous two devices; a failure on one camera returns cr_ok
// and loses only that camera.
TEST_F(CameraLibrary, EachEnumerationFailureShowsAndLosesOnlyWhatItMust) {
  struct Case {
    ForcedFailure failure;
    nrv_cam_result_e result;
    std::uint64_t devicesListed;
    const char* line;
    nrv_com_log_level_e level;
  };
  // skip lets earlier calls through. For mfCreateAttributes, skip 0 hits the attributes of the
  // enumeration itself, while skip 1 hits the reader attributes of the first camera.
  const auto at = [](SimCall call, int skip = 0) {
    return ForcedFailure{call, com::E_FAIL, skip, 1, {}};
  };
  const Case cases[] = {
      {at(SimCall::mfCreateAttributes), cr_error, 2,
       "Failed to create attributes in NRV_Cam_VideoCaptureManager::enumerate_devices\nLine ",
       L::error},
      {at(SimCall::attributesSetGuid), cr_error, 2,
       "Failed to set source type in NRV_Cam_VideoCaptureManager::enumerate_devices", L::error},
      {at(SimCall::mfEnumDeviceSources), cr_error, 2,
       "Failed to enumerate devices in NRV_Cam_VideoCaptureManager::enumerate_devices", L::error},
      {ForcedFailure{SimCall::attributesGetAllocatedString, com::E_FAIL, 0, 1,
                     mf::MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME},
       cr_ok, 1,
       "Failed to get device name in NRV_Cam_VideoCaptureManager::enumerate_devices: "
       "[-2147467259] Unspecified error",
       L::error},
      {at(SimCall::activateObject), cr_ok, 1,
       "Failed to activate media source in NRV_Cam_VideoCaptureManager::enumerate_devices",
       L::warning},
      {at(SimCall::mfCreateAttributes, 1), cr_ok, 1,
       "Failed to create reader attributes in NRV_Cam_VideoCaptureManager::enumerate_devices",
       L::error},
      {at(SimCall::attributesSetUint32), cr_ok, 1,
       "Failed to set reader attribute in NRV_Cam_VideoCaptureManager::enumerate_devices",
       L::error},
      {at(SimCall::createSourceReader), cr_ok, 1,
       "Failed to create source reader in NRV_Cam_VideoCaptureManager::enumerate_devices",
       L::error},
  };
  const auto cameras = [] {
    return std::vector{camera(u"One", {SimStream{{kYuy2Small}}}),
                       camera(u"Two", {SimStream{{kNv12Small}}})};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    attach(cameras());  // a good list first: a failed enumeration must keep it
    forgetLog();
    // Set only after attach has built the good list, so it strikes the explicit enumeration below.
    sim::forceFailure(c.failure);
    EXPECT_EQ(enumerateDevices(), c.result);
    sim::clearForcedFailures();
    VideoDeviceInfos* infos = allocateDeviceInfos();
    EXPECT_EQ(infos->count, c.devicesListed);
    if (c.devicesListed == 1) {
      // The forced failure strikes the first camera, so the survivor must be the second: the loop
      // went on past the failing device.
      EXPECT_EQ(std::u16string(infos->devices[0].name), u"Two");
    }
    freeVideoDeviceInfos(infos);
    EXPECT_TRUE(logged(c.line, c.level));
    EXPECT_EQ(sim::activeMediaSourceCount(), 0u);
  }
}

TEST_F(CameraLibrary, FailureLineCarriesLineNumberResultAndMessage) {
  attach({});
  forgetLog();
  // E_OUTOFMEMORY is 0x8007000E, which is -2147024882 as a signed 32-bit number, the form the log
  // line uses.
  sim::forceFailure({SimCall::mfEnumDeviceSources, com::E_OUTOFMEMORY, 0, 1, {}});
  EXPECT_EQ(enumerateDevices(), cr_error);
  const auto& all = lines();
  ASSERT_FALSE(all.empty());
  const std::string& text = all.back().text;
  const std::string head =
      "Failed to enumerate devices in NRV_Cam_VideoCaptureManager::enumerate_devices\nLine ";
  // rfind with position 0 can only match at the start, so this is a prefix test.
  ASSERT_EQ(text.rfind(head, 0), 0u) << text;
  const std::string tail =
      " - [-2147024882]: Not enough memory resources are available to complete this operation.";
  // Strictly greater, so at least one character remains between head and tail. Otherwise the
  // length computed below could wrap around, or stoi could get an empty string and throw.
  ASSERT_GT(text.size(), head.size() + tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  const std::string line = text.substr(head.size(), text.size() - head.size() - tail.size());
  // Only checked to be positive, because the exact number moves with edits to the library source.
  EXPECT_GT(std::stoi(line), 0);
}

TEST_F(CameraLibrary, NativeTypeReadFailureKeepsTheTypesBeforeIt) {
  // Set before attach, which enumerates. With skip 1 the first type is read and the second fails,
  // so one type remains and the second stream is not listed.
  sim::forceFailure({SimCall::getNativeMediaType, com::E_FAIL, 1, 1, {}});
  attach({camera(u"Cam", {SimStream{{kYuy2Small, kNv12Small}}, SimStream{{kNv12Small}}})});
  VideoDeviceInfos* infos = allocateDeviceInfos();
  ASSERT_EQ(infos->devices[0].streamCount, 1u);
  EXPECT_EQ(infos->devices[0].streams[0].mediaTypeCount, 1u);
  freeVideoDeviceInfos(infos);
}

// Covers two rules: enumeration is refused while a capture runs, and a repeated initialize
// succeeds but resets everything. Afterwards the capture is gone, the device is shut down and the
// list is empty until the next enumeration.
TEST_F(CameraLibrary, SecondInitializeClearsTheListAndEndsTheCapture) {
  attach({camera(u"Cam", {SimStream{{kYuy2Small}}})});
  std::vector<std::uint8_t> buffer(64 * 8 * 2);
  VideoStream target{64, 8, vf_YUY2, 0, buffer.size(), buffer.data()};
  ASSERT_EQ(startCapture(0, 0, 0, &target), cr_ok);
  EXPECT_EQ(enumerateDevices(), cr_no_enumeration_during_capture);
  EXPECT_TRUE(logged("Can't enumerate devices while capturing", L::warning));
  ASSERT_EQ(initialize(), cr_ok);
  EXPECT_TRUE(
      logged("NRV_Cam_VideoCaptureManager already initialized, cleaning up...", L::warning));
  EXPECT_EQ(waitReceiveFrame(0), cr_capture_not_running);
  VideoDeviceInfos* infos = allocateDeviceInfos();
  EXPECT_EQ(infos->count, 0u);
  freeVideoDeviceInfos(infos);
  EXPECT_EQ(sim::activeMediaSourceCount(), 0u);
}

}  // namespace
}  // namespace nrv::camera_test
