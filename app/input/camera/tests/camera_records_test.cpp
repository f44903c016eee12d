// The application's camera records: text forms, strict parsing, display names and the JSON
// form, which other screens and the crash report read.

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_map>

#include "input/camera/camera_device.h"
#include "input/camera/camera_result.h"
#include "input/camera/camera_video_format.h"

namespace nrv::input {
namespace {

using F = nrv_cam_video_format_e;

template <class Parse>
void expectUnknownValue(Parse parse, std::int64_t code, const std::string& enumeration) {
  try {
    parse(code);
    ADD_FAILURE() << code << " was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(e.what(), "Unknown value for " + enumeration + ": " + std::to_string(code));
  }
}

TEST(CameraRecords, MediaTypeTextForm) {
  struct Case {
    MediaType type;
    const char* text;
  };
  const Case cases[] = {
      {{1920, 1080, 30000, 1001, F::vf_NV12}, "MediaType 1920x1080 29.97002997002997fps NV12"},
      {{1280, 720, 30, 1, F::vf_YUY2}, "MediaType 1280x720 30.0fps YUY2"},
      {{640, 480, 25, 2, F::vf_H264ES}, "MediaType 640x480 12.5fps H264_ES"},
      // A device that reports a denominator of 0 must not produce inf or NaN.
      {{640, 480, 30, 0, F::vf_MJPG}, "MediaType 640x480 0.0fps MJPG"},
  };
  for (const Case& c : cases) EXPECT_EQ(toString(c.type), c.text);
}

TEST(CameraRecords, ZeroDenominatorGivesZeroFrameRate) {
  EXPECT_EQ((MediaType{1, 1, 60, 0, F::vf_RGB24}.frameRate()), 0.0);
  EXPECT_EQ((MediaType{1, 1, 0, 0, F::vf_RGB24}.frameRate()), 0.0);
}

TEST(CameraRecords, CameraIdTextEqualityAndHash) {
  const CameraID id{2, 0, 5};
  EXPECT_EQ(toString(id), "CameraID(dev: 2, stream: 0, type: 5)");
  std::unordered_map<CameraID, int> byId{{id, 7}};
  EXPECT_EQ(byId.at(CameraID{2, 0, 5}), 7);
  EXPECT_FALSE(byId.contains(CameraID{2, 5, 0}));
}

TEST(CameraRecords, ResultParsingIsStrict) {
  EXPECT_EQ(parseCameraResult(-1), nrv_cam_result_e::cr_frame_ready);
  EXPECT_EQ(parseCameraResult(9), nrv_cam_result_e::cr_no_enumeration_during_capture);
  EXPECT_EQ(toString(nrv_cam_result_e::cr_error), "nrv_cam_result_e.cr_error");
  for (const std::int64_t bad : {10LL, -2LL, 4294967295LL}) {
    expectUnknownValue(parseCameraResult, bad, "nrv_cam_result_e");
  }
}

TEST(CameraRecords, VideoFormatNamesAndStrictParsing) {
  struct Case {
    std::int64_t code;
    const char* member;
    const char* display;
  };
  const Case cases[] = {{0, "vf_RGB8", "RGB8"},  {29, "vf_v40", "v40"},
                        {32, "vf_Y40", "Y40"},   {47, "vf_H264ES", "H264_ES"},
                        {51, "vf_MJPG", "MJPG"}, {65, "vf_O420", "420O"},
                        {66, "vf_AV1", "AV01"},  {67, "vf_unknown", "Unknown"}};
  for (const Case& c : cases) {
    const F format = parseCameraVideoFormat(c.code);
    EXPECT_EQ(toString(format), std::string("nrv_cam_video_format_e.") + c.member);
    EXPECT_EQ(videoFormatName(format), c.display);
  }
  for (const std::int64_t bad : {68LL, -1LL}) {
    expectUnknownValue(parseCameraVideoFormat, bad, "nrv_cam_video_format_e");
  }
}

TEST(CameraRecords, SourceJsonKeepsStructureAndDisplayNames) {
  const CameraSource source{
      {"Desk Cam", {CameraStream{{{1920, 1080, 30, 1, F::vf_O420}}}, CameraStream{}}}};
  EXPECT_EQ(cameraSourceToJson(source).dump(),
            R"({"name":"Desk Cam","streams":[{"mediaTypes":[{"width":1920,"height":1080,)"
            R"("frameRate":{"numerator":30,"denominator":1},"format":"420O"}]},)"
            R"({"mediaTypes":[]}]})");
}

}  // namespace
}  // namespace nrv::input
