/*
 * Turns a camera key into a checked choice and into crash-report context. checkCameraChoice walks
 * from device to stream to media type and stops at the first index that does not fit, so the
 * callers get either usable entries or one line of text to log.
 */
#include "input/camera/camera_source_opening.h"

namespace nrv::input {
namespace {

// An index equal to the count is already outside: with 2 entries, 1 fits and 2 does not. An empty
// list rejects every index.
bool isOutside(std::int64_t index, std::size_t count) {
  return index < 0 || static_cast<std::uint64_t>(index) >= count;
}

// The text must not be empty, because isValid() takes an empty refusal as success.
CameraChoice refused(std::string text) { return CameraChoice{nullptr, {}, std::move(text)}; }

}  // namespace

CameraID cameraIdOf(const CameraSourceKey& key) {
  return CameraID{key.deviceIndex, key.streamIndex, key.mediaTypeIndex};
}

CameraChoice checkCameraChoice(const std::vector<CameraSource>& devices, const CameraID& camera) {
  const std::string device = std::to_string(camera.deviceIndex);
  if (isOutside(camera.deviceIndex, devices.size())) {
    return refused("Invalid Camera Device Index " + device +
                   " >= " + std::to_string(devices.size()) + ".");
  }
  const CameraSource& source = devices[static_cast<std::size_t>(camera.deviceIndex)];
  const std::vector<CameraStream>& streams = source.device.streams;
  // Reported separately, since the index check below would otherwise answer "0 >= 0" for a device
  // without streams.
  if (streams.empty()) return refused("Selected camera device (" + device + ") has no streams.");
  if (isOutside(camera.streamIndex, streams.size())) {
    return refused("Invalid Stream Index " + std::to_string(camera.streamIndex) +
                   " >= " + std::to_string(streams.size()) + " for device " + device);
  }
  const std::vector<MediaType>& types =
      streams[static_cast<std::size_t>(camera.streamIndex)].mediaTypes;
  if (isOutside(camera.mediaTypeIndex, types.size())) {
    return refused("Invalid MediaType Index " + std::to_string(camera.mediaTypeIndex) +
                   " >= " + std::to_string(types.size()) + " for device " + device + " stream " +
                   std::to_string(camera.streamIndex));
  }
  // source points into the caller's list, while mediaType is a copy.
  return CameraChoice{&source, types[static_cast<std::size_t>(camera.mediaTypeIndex)], {}};
}

nlohmann::ordered_json cameraCrashContext(const CameraDevice& device, const MediaType& mediaType) {
  return {{"type", "Camera"},
          {"name", device.name},
          {"format", static_cast<std::uint32_t>(mediaType.format)},
          {"width", mediaType.width},
          {"height", mediaType.height},
          {"frameRate", mediaType.frameRate()}};
}

}  // namespace nrv::input
