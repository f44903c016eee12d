// The still file: one reference frame as a JSON object ("width", "height", "format",
// "timestamp" in milliseconds since 1970 UTC, "bytes" and "thumbnail" in Base64), in UTF-8,
// compressed as one gzip member at level 8. Pure functions from record to bytes and back.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "imaging/stills/reference_frame.h"

namespace nrv::imaging {

inline constexpr int stillCompressionLevel = 8;
inline constexpr int thumbnailWidth = 160;
inline constexpr int thumbnailHeight = 90;
inline constexpr std::size_t thumbnailBytes = std::size_t{thumbnailWidth} * thumbnailHeight * 4;
// The JSON text of the largest frame the renderer takes (8192 x 8192 RGBA) is under 350 MiB;
// a file that unpacks to more is refused before it takes the memory.
inline constexpr std::size_t maxStillJsonBytes = std::size_t{512} << 20;

// A file that is not a still, or a still the renderer could not read safely.
class StillFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The keys in their order; the timestamp loses what is below a millisecond (rounded down).
nlohmann::ordered_json stillToJson(const ReferenceFrame& frame);
// Throws StillFileError for a missing key, a value of the wrong type, a format code outside
// 0..10 ("Invalid value for nrv_rocl_pixfmt_e"), bad Base64, a size the renderer refuses,
// fewer bytes than the format needs or a thumbnail that is not 160 x 90 RGBA.
ReferenceFrame stillFromJson(const nlohmann::json& json);

std::vector<std::uint8_t> encodeStillFile(const ReferenceFrame& frame);
// Throws StillFileError for damaged gzip, contents longer than maxJsonBytes, malformed UTF-8
// or JSON, a top level that is not an object, and everything stillFromJson refuses.
ReferenceFrame decodeStillFile(std::span<const std::uint8_t> file,
                               std::size_t maxJsonBytes = maxStillJsonBytes);

}  // namespace nrv::imaging
