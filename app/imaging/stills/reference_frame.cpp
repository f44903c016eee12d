/*
 * Gives a reference frame its equality, its hash and its log text. Equality and hash read the same
 * six fields and follow the byte arrays to their contents, so two equal frames hash alike even
 * when they hold separate buffers. A field added to one of the two has to be considered in the
 * other. The log text is built apart from them and shows only the length of the arrays.
 */
#include "imaging/stills/reference_frame.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <string_view>

#include "imaging/renderer/renderer_codes.h"

namespace nrv::imaging {
namespace {

bool sameBytes(const FrameBytes& a, const FrameBytes& b) {
  // Settles a shared buffer, or two missing ones, without reading megabytes of content.
  if (a == b) return true;
  if (!a || !b) return false;
  return *a == *b;
}

// A missing array hashes to 0, in step with sameBytes, which treats two missing arrays as equal.
std::size_t bytesHash(const FrameBytes& bytes) {
  if (!bytes) return 0;
  const std::string_view view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  return std::hash<std::string_view>{}(view);
}

std::size_t combine(std::size_t seed, std::size_t value) {
  // The shifted seed makes the result depend on the order of the calls, so swapping width and
  // height normally changes the hash.
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

// Local date and time to the microsecond: "2027-01-01 05:43:31.123456".
std::string localTimestampText(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // Both values are rounded down so that the fraction is never negative. For a quarter second
  // before 1970, micros is -250000 and seconds is -1, which leaves 750000 as the fraction.
  const auto micros = floor<microseconds>(time.time_since_epoch()).count();
  const auto seconds =
      static_cast<std::time_t>(floor<std::chrono::seconds>(time.time_since_epoch()).count());
  std::tm calendar{};
  localtime_r(&seconds, &calendar);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%06lld", calendar.tm_year + 1900,
                calendar.tm_mon + 1, calendar.tm_mday, calendar.tm_hour, calendar.tm_min,
                calendar.tm_sec, static_cast<long long>(micros - seconds * 1000000LL));
  return text;
}

std::string bytesText(const FrameBytes& bytes) {
  return bytes ? "[" + std::to_string(bytes->size()) + " bytes]" : "null";
}

// "nrv_rocl_pixfmt_e." and the member name without its prefix.
std::string formatText(nrv_rocl_pixfmt_e format) {
  std::string text = pixelFormatText(format);
  constexpr std::string_view memberPrefix = "nrv_rocl_pixfmt_";
  const std::size_t dot = text.find('.');
  // Only a prefix directly after the dot is cut; text of another shape is returned unchanged.
  if (dot != std::string::npos && text.compare(dot + 1, memberPrefix.size(), memberPrefix) == 0) {
    text.erase(dot + 1, memberPrefix.size());
  }
  return text;
}

}  // namespace

std::string referenceFrameToString(const ReferenceFrame& frame) {
  return "ReferenceFrame(width: " + std::to_string(frame.width) +
         ", height: " + std::to_string(frame.height) +
         ", format: " + formatText(frame.pixelFormat) +
         ", timestamp: " + localTimestampText(frame.takenAt) +
         ", bytes: " + bytesText(frame.bytes) + ", thumbnail: " + bytesText(frame.thumbnail) + ")";
}

bool operator==(const ReferenceFrame& a, const ReferenceFrame& b) {
  return a.width == b.width && a.height == b.height && a.pixelFormat == b.pixelFormat &&
         a.takenAt == b.takenAt && sameBytes(a.bytes, b.bytes) &&
         sameBytes(a.thumbnail, b.thumbnail);
}

std::size_t hashOf(const ReferenceFrame& frame) {
  std::size_t seed = std::hash<int>{}(frame.width);
  seed = combine(seed, std::hash<int>{}(frame.height));
  seed = combine(seed, std::hash<int>{}(static_cast<int>(frame.pixelFormat)));
  seed = combine(seed, std::hash<std::int64_t>{}(frame.takenAt.time_since_epoch().count()));
  seed = combine(seed, bytesHash(frame.bytes));
  return combine(seed, bytesHash(frame.thumbnail));
}

}  // namespace nrv::imaging
