/*
 * Turns a snapshot of the source lists into compact JSON text. One helper per source kind builds
 * an array, and buildSourcesJson puts the three arrays into one object and serialises it. The ids
 * are loop positions, so an id means something only against the same lists in the same order. The
 * ordered JSON type keeps keys as they are written here instead of sorting them by name.
 */
#include "input/api/sources_document.h"

#include <nlohmann/json.hpp>

#include "input/camera/camera_pixel_format.h"
#include "input/camera/camera_video_format.h"

namespace nrv::input {
namespace {

using Json = nlohmann::ordered_json;

Json ndiEntries(const std::vector<NdiSource>& sources) {
  // Starting from an explicit array makes an empty list come out as [] and not as null.
  Json list = Json::array();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const NdiSource& source = sources[i];
    list.push_back(
        Json{{"id", i}, {"name", source.name()}, {"ip", source.ip()}, {"url", source.url()}});
  }
  return list;
}

Json cameraStreams(const CameraDevice& device) {
  Json streams = Json::array();
  for (std::size_t s = 0; s < device.streams.size(); ++s) {
    const std::vector<MediaType>& types = device.streams[s].mediaTypes;
    // The index t restarts at 0 for each stream, so a media type is identified by the pair of ids.
    // Two streams of three types give 0/0, 0/1, 0/2, 1/0, 1/1, 1/2 as streamID/mediaTypeID.
    for (std::size_t t = 0; t < types.size(); ++t) {
      const MediaType& type = types[t];
      streams.push_back(Json{{"mediaTypeID", t},
                             {"streamID", s},
                             {"pixelFormat", std::string(videoFormatName(type.format))},
                             {"width", type.width},
                             {"height", type.height},
                             {"frameRateNum", type.frameRateNumerator},
                             {"frameRateDen", type.frameRateDenominator},
                             {"supported", isSupportedCameraFormat(type.format)}});
    }
  }
  return streams;
}

Json cameraEntries(const std::vector<CameraSource>& cameras) {
  Json list = Json::array();
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const CameraDevice& device = cameras[i].device;
    list.push_back(
        Json{{"deviceID", i}, {"name", device.name}, {"streams", cameraStreams(device)}});
  }
  return list;
}

Json deckLinkEntries(const std::vector<DeckLinkSource>& sources) {
  Json list = Json::array();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    list.push_back(Json{{"id", i}, {"name", sources[i].device.name}});
  }
  return list;
}

}  // namespace

std::string buildSourcesJson(const SourceLists& lists) {
  const Json document{{"ndi", ndiEntries(lists.ndi)},
                      {"camera", cameraEntries(lists.cameras)},
                      {"decklink", deckLinkEntries(lists.deckLink)}};
  // Names come from devices and the network: bytes that are not UTF-8 are replaced rather
  // than failing the whole answer.
  return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace nrv::input
