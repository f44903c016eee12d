/*
 * Turns camera records into text and into JSON. Frame rates are kept as a fraction and divided
 * only when a single number is asked for; the media type's text passes that quotient through the
 * shortest-decimal formatter, while the JSON keeps both parts of the fraction.
 */
#include "input/camera/camera_device.h"

#include <charconv>
#include <cmath>

namespace nrv::input {

double MediaType::frameRate() const {
  if (frameRateDenominator == 0) return 0.0;
  return static_cast<double>(frameRateNumerator) / static_cast<double>(frameRateDenominator);
}

std::string formatShortestDouble(double value) {
  char text[64];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  std::string result(text, error == std::errc{} ? end : text);
  // A rate of 30 prints as "30" and gains ".0", while 29.97 has a point and 1e+22 an exponent, so
  // both stay as they are; the finite test keeps "inf" and "nan" from gaining a suffix.
  const bool whole = std::isfinite(value) && result.find_first_of(".e") == std::string::npos;
  return whole ? result + ".0" : result;
}

std::string toString(const MediaType& mediaType) {
  return "MediaType " + std::to_string(mediaType.width) + "x" + std::to_string(mediaType.height) +
         " " + formatShortestDouble(mediaType.frameRate()) + "fps " +
         std::string(videoFormatName(mediaType.format));
}

std::string toString(const CameraID& id) {
  return "CameraID(dev: " + std::to_string(id.deviceIndex) +
         ", stream: " + std::to_string(id.streamIndex) +
         ", type: " + std::to_string(id.mediaTypeIndex) + ")";
}

nlohmann::ordered_json cameraSourceToJson(const CameraSource& source) {
  // Made as an explicit array so that a device without streams gives [] and not null.
  nlohmann::ordered_json streams = nlohmann::ordered_json::array();
  for (const CameraStream& stream : source.device.streams) {
    nlohmann::ordered_json mediaTypes = nlohmann::ordered_json::array();
    for (const MediaType& type : stream.mediaTypes) {
      mediaTypes.push_back(
          {{"width", type.width},
           {"height", type.height},
           {"frameRate",
            {{"numerator", type.frameRateNumerator}, {"denominator", type.frameRateDenominator}}},
           {"format", std::string(videoFormatName(type.format))}});
    }
    streams.push_back({{"mediaTypes", std::move(mediaTypes)}});
  }
  return {{"name", source.device.name}, {"streams", std::move(streams)}};
}

}  // namespace nrv::input
