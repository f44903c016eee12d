#pragma once
// What opening a camera source takes on the UI thread: checking the chosen device, stream and
// media type against the device list, and the crash reporter's "source" context.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "input/camera/camera_device.h"
#include "input/sources/source_model.h"

namespace nrv::input {

CameraID cameraIdOf(const CameraSourceKey& key);

// A choice checked against the device list: the entries it names, or the error line that
// refuses it ("Invalid Stream Index 2 >= 2 for device 0").
struct CameraChoice {
  const CameraSource* source = nullptr;  // into the list checked; valid while it is unchanged
  MediaType mediaType;
  std::string refusal;  // empty when the choice is in the list

  bool isValid() const { return refusal.empty(); }
};

CameraChoice checkCameraChoice(const std::vector<CameraSource>& devices, const CameraID& camera);

// {"type": "Camera", "name", "format" (the video-format code), "width", "height", "frameRate"}.
nlohmann::ordered_json cameraCrashContext(const CameraDevice& device, const MediaType& mediaType);

}  // namespace nrv::input
