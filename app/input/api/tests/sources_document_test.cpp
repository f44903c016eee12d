/*
 * Checks the text that buildSourcesJson produces from hand-made lists, with no server and no
 * devices. Key order and fallback names are compared as exact text, because parsing would hide the
 * order. The camera layout and the handling of broken UTF-8 are checked on the parsed document
 * instead.
 */
#include "input/api/sources_document.h"

#include <gtest/gtest.h>

#include <string>

namespace nrv::input {
namespace {

// The height is half the width, so 640 gives 320, and the rate is 30000/1001, about 29.97 frames
// per second.
MediaType mediaType(std::uint32_t width, nrv_cam_video_format_e format) {
  return MediaType{width, width / 2, 30000, 1001, format};
}

TEST(SourcesDocument, EmptyListsGiveThreeEmptyArraysInOrder) {
  EXPECT_EQ(buildSourcesJson({}), R"({"ndi":[],"camera":[],"decklink":[]})");
}

// Covers the fallbacks too: a null address gives "Unknown" for both ip and url, and a default
// DeckLink device is named "Unknown". Quotes inside a name must come out escaped.
TEST(SourcesDocument, EverySourceKindIsNamedByItsPositionWithKeysInOrder) {
  SourceLists lists;
  lists.ndi.push_back(NdiSource::fromRecord({"STUDIO (Cam 1)", "10.0.0.7:5961"}));
  lists.ndi.push_back(NdiSource::fromRecord({"NO ADDRESS", nullptr}));
  CameraDevice camera{"USB Cam", {CameraStream{{mediaType(640, nrv_cam_video_format_e::vf_MJPG)}}}};
  lists.cameras.push_back(CameraSource{camera});
  DeckLinkDevice deckLink;
  deckLink.name = "DeckLink \"Duo\" (2)";
  lists.deckLink.push_back(DeckLinkSource{DeckLinkDevice{}});
  lists.deckLink.push_back(DeckLinkSource{deckLink});

  EXPECT_EQ(
      buildSourcesJson(lists),
      R"js({"ndi":[{"id":0,"name":"STUDIO (Cam 1)","ip":"10.0.0.7:5961","url":"10.0.0.7:5961"},)js"
      R"js({"id":1,"name":"NO ADDRESS","ip":"Unknown","url":"Unknown"}],)js"
      R"js("camera":[{"deviceID":0,"name":"USB Cam","streams":[{"mediaTypeID":0,"streamID":0,)js"
      R"js("pixelFormat":"MJPG","width":640,"height":320,"frameRateNum":30000,"frameRateDen":1001,)js"
      R"js("supported":false}]}],)js"
      R"js("decklink":[{"id":0,"name":"Unknown"},{"id":1,"name":"DeckLink \"Duo\" (2)"}]})js");
}

// Two streams of three types must give six entries, with the type index starting again at the
// second stream.
TEST(SourcesDocument, CameraStreamsAreFlatWithTheirPositionsAndCapturableFormats) {
  using F = nrv_cam_video_format_e;
  const CameraStream first{
      {mediaType(1920, F::vf_NV12), mediaType(1280, F::vf_H264), mediaType(640, F::vf_RGB24)}};
  const CameraStream second{
      {mediaType(1920, F::vf_YUY2), mediaType(1280, F::vf_UYVY), mediaType(640, F::vf_RGB32)}};
  SourceLists lists;
  lists.cameras.push_back(CameraSource{CameraDevice{"Two streams", {first, second}}});

  const auto document = nlohmann::json::parse(buildSourcesJson(lists));
  const auto& streams = document["camera"][0]["streams"];
  ASSERT_EQ(streams.size(), 6U);
  const int streamIds[] = {0, 0, 0, 1, 1, 1};
  const int typeIds[] = {0, 1, 2, 0, 1, 2};
  const char* formats[] = {"NV12", "H264", "RGB24", "YUY2", "UYVY", "RGB32"};
  // H264 and RGB32 are listed like the others but marked as not supported, so a client can see
  // them without being able to count on them.
  const bool supported[] = {true, false, true, true, true, false};
  for (std::size_t i = 0; i < streams.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(streams[i]["streamID"], streamIds[i]);
    EXPECT_EQ(streams[i]["mediaTypeID"], typeIds[i]);
    EXPECT_EQ(streams[i]["pixelFormat"], formats[i]);
    EXPECT_EQ(streams[i]["supported"], supported[i]);
  }
}

// 0xC3 opens a two-byte sequence, but 0x28 is a plain "(" and cannot continue it. The lone byte
// becomes U+FFFD, written EF BF BD, and the bracket survives.
TEST(SourcesDocument, ANameThatIsNotUtf8StillGivesAValidDocument) {
  SourceLists lists;
  lists.cameras.push_back(CameraSource{CameraDevice{std::string("Cam \xC3\x28"), {}}});
  const std::string text = buildSourcesJson(lists);
  const auto document = nlohmann::json::parse(text);
  EXPECT_EQ(document["camera"][0]["name"], "Cam \xEF\xBF\xBD(");
}

}  // namespace
}  // namespace nrv::input
