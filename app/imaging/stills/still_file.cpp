/*
 * Converts a reference frame to the bytes of a still file and back. Encoding goes from record to
 * JSON text to gzip; decoding runs the same steps in reverse and checks at each one. The JSON
 * types and ranges are tested first, then the frame size, and only then is the Base64 decoded and
 * its length compared with what the format needs. Failures of gzip and of JSON parsing are
 * rethrown as StillFileError, so a caller has one type to catch for a bad file.
 */
#include "imaging/stills/still_file.h"

#include <chrono>
#include <cmath>
#include <string>

#include "imaging/renderer/buffer_checks.h"
#include "imaging/renderer/frame_layout.h"
#include "imaging/renderer/renderer_codes.h"
#include "imaging/stills/base64.h"
#include "imaging/stills/gzip.h"

namespace nrv::imaging {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

// The highest format code a file may carry; a format numbered above it is refused on reading until
// this is raised.
constexpr int lastPixelFormat = nrv_rocl_pixfmt_uyvy_10bit_422;
// Milliseconds the clock can hold (its nanoseconds fit 64 bits for about 292 years either side
// of 1970); a stamp beyond that is refused rather than wrapped.
constexpr double maxTimestampMs = 9.2e12;

const nlohmann::json& member(const nlohmann::json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end()) throw StillFileError(std::string("The still has no \"") + key + "\"");
  return *found;
}

// Read as a number and cut to an integer, as long as the result fits.
double wholeNumber(const nlohmann::json& json, const char* key, double limit) {
  const nlohmann::json& value = member(json, key);
  if (!value.is_number()) throw StillFileError(std::string("\"") + key + "\" is not a number");
  // The fraction is cut towards zero, so 1920.7 reads as 1920 and -0.5 as zero.
  const double number = std::trunc(value.get<double>());
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  // With the limits used here, the later casts to integers stay in range.
  if (!(std::fabs(number) <= limit))
    throw StillFileError(std::string("\"") + key + "\" is out of range");
  return number;
}

std::vector<std::uint8_t> base64Member(const nlohmann::json& value, const char* key) {
  std::optional<std::vector<std::uint8_t>> bytes =
      decodeBase64(value.get_ref<const std::string&>());
  if (!bytes) throw StillFileError(std::string("\"") + key + "\" is not valid Base64");
  return std::move(*bytes);
}

std::string base64Of(const FrameBytes& bytes) {
  // A missing array is written as an empty string, not as null, because stillFromJson takes only a
  // string under "bytes".
  return bytes ? encodeBase64(*bytes) : std::string();
}

}  // namespace

nlohmann::ordered_json stillToJson(const ReferenceFrame& frame) {
  nlohmann::ordered_json json;
  json["width"] = frame.width;
  json["height"] = frame.height;
  json["format"] = static_cast<int>(frame.pixelFormat);
  // Floor also rounds down before 1970: -1.5 ms is stored as -2, where a plain cast would give -1.
  json["timestamp"] = std::chrono::floor<milliseconds>(frame.takenAt.time_since_epoch()).count();
  json["bytes"] = base64Of(frame.bytes);
  // Null is kept apart from a string, so a still without a rendered preview reads back the same
  // way.
  json["thumbnail"] =
      frame.thumbnail ? nlohmann::ordered_json(encodeBase64(*frame.thumbnail)) : nullptr;
  return json;
}

ReferenceFrame stillFromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw StillFileError("The still is not a JSON object");
  const int width = static_cast<int>(wholeNumber(json, "width", INT32_MAX));
  const int height = static_cast<int>(wholeNumber(json, "height", INT32_MAX));
  const double format = wholeNumber(json, "format", INT32_MAX);
  // Tested while still a number, before the cast below turns it into the enum.
  if (format < 0 || format > lastPixelFormat)
    throw StillFileError("Invalid value for nrv_rocl_pixfmt_e");
  // A double holds whole numbers exactly up to about 9.0e15, so no millisecond is lost within the
  // limit of 9.2e12.
  const auto timestampMs =
      static_cast<std::int64_t>(wholeNumber(json, "timestamp", maxTimestampMs));
  const nlohmann::json& bytesValue = member(json, "bytes");
  if (!bytesValue.is_string()) throw StillFileError("\"bytes\" is not a string");
  // The key itself is required: null is accepted as its value, but leaving it out is an error.
  const nlohmann::json& thumbnailValue = member(json, "thumbnail");
  if (!thumbnailValue.is_null() && !thumbnailValue.is_string()) {
    throw StillFileError("\"thumbnail\" is neither null nor a string");
  }

  ReferenceFrame frame;
  frame.width = width;
  frame.height = height;
  frame.pixelFormat = static_cast<nrv_rocl_pixfmt_e>(static_cast<int>(format));
  // At the limit, 9.2e12 ms is 9.2e18 ns, just under the 9.22e18 that a signed 64-bit count can
  // hold.
  frame.takenAt = system_clock::time_point(
      std::chrono::duration_cast<system_clock::duration>(milliseconds(timestampMs)));
  // The size is checked before the bytes are decoded, so a huge declared frame costs nothing.
  if (auto refused = checkFrameSize(FrameSize{width, height})) throw StillFileError(*refused);
  std::vector<std::uint8_t> bytes = base64Member(bytesValue, "bytes");
  // Only too few bytes are refused; surplus ones are kept. When no needed size is known for the
  // format, the comparison is skipped.
  if (const auto needed = frameSizeForPixelFormat(
          frame.pixelFormat, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
      needed && bytes.size() < *needed) {
    throw StillFileError("\"bytes\" holds " + std::to_string(bytes.size()) + " bytes, but a " +
                         std::to_string(width) + "x" + std::to_string(height) + " frame in " +
                         pixelFormatText(frame.pixelFormat) + " needs " + std::to_string(*needed));
  }
  frame.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  if (thumbnailValue.is_string()) {
    std::vector<std::uint8_t> thumbnail = base64Member(thumbnailValue, "thumbnail");
    // Unlike the frame, the preview must match exactly: 160 x 90 x 4 is 57600 bytes.
    if (thumbnail.size() != thumbnailBytes) {
      throw StillFileError("\"thumbnail\" holds " + std::to_string(thumbnail.size()) +
                           " bytes instead of " + std::to_string(thumbnailBytes));
    }
    frame.thumbnail = std::make_shared<const std::vector<std::uint8_t>>(std::move(thumbnail));
  }
  return frame;
}

std::vector<std::uint8_t> encodeStillFile(const ReferenceFrame& frame) {
  // Dumped without indentation, with the keys in the order stillToJson inserts them.
  const std::string text = stillToJson(frame).dump();
  return gzipCompress({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                      stillCompressionLevel);
}

ReferenceFrame decodeStillFile(std::span<const std::uint8_t> file, std::size_t maxJsonBytes) {
  std::string text;
  try {
    // The size limit applies while unpacking, before the JSON parser sees any of the text.
    text = gzipDecompress(file, maxJsonBytes);
  } catch (const GzipError& error) {
    throw StillFileError(error.what());
  }
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);  // refuses malformed UTF-8 as well
  } catch (const nlohmann::json::exception& error) {
    throw StillFileError(std::string("The still is not valid JSON: ") + error.what());
  }
  return stillFromJson(json);
}

}  // namespace nrv::imaging
