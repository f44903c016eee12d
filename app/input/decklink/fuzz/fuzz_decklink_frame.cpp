// A frame as the DeckLink library lends it: the input gives the record's fields (FrameHeader,
// little-endian) and the first of its pixels, which lie in a buffer of exactly rowBytes x
// height bytes, as the library holds them. An accepted frame has every byte of its view read,
// and its single-frame answer goes through the captured-frame check and is read as far as
// the renderer's layout says, so a view or an answer past the library's pixels is caught.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <variant>
#include <vector>

#include "core/log/app_errors.h"
#include "imaging/renderer/frame_layout.h"
#include "input/decklink/decklink_frame_reading.h"
#include "input/frames/captured_frame.h"

using namespace nrv::input;

namespace {

struct FrameHeader {
  std::int32_t width;
  std::int32_t height;
  std::int32_t rowBytes;
  std::uint32_t pixelFormat;
  std::uint8_t timecode[4];
  std::uint8_t hasPixels;
  std::uint8_t padding[3];
};
static_assert(sizeof(FrameHeader) == 24);

constexpr std::int64_t kMaxFuzzBufferBytes = std::int64_t{8} << 20;

void readAll(std::span<const std::uint8_t> bytes) {
  unsigned sum = 0;
  for (const std::uint8_t byte : bytes) sum += byte;
  volatile unsigned sink = sum;
  (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(FrameHeader)) return 0;
  FrameHeader header;
  std::memcpy(&header, data, sizeof header);
  const std::int64_t held =
      header.rowBytes > 0 && header.height > 0 ? std::int64_t{header.rowBytes} * header.height : 0;
  const bool readable = held > 0 && held <= kMaxFuzzBufferBytes;
  std::vector<std::uint8_t> pixels(readable ? static_cast<std::size_t>(held) : 1);
  std::memcpy(pixels.data(), data + sizeof header, std::min(size - sizeof header, pixels.size()));

  DeckLinkFrame record{};
  record.pixels = header.hasPixels != 0 ? pixels.data() : nullptr;
  record.width = header.width;
  record.height = header.height;
  record.rowBytes = header.rowBytes;
  record.pixelFormat = header.pixelFormat;
  record.timecodeHours = header.timecode[0];
  record.timecodeMinutes = header.timecode[1];
  record.timecodeSeconds = header.timecode[2];
  record.timecodeFrames = header.timecode[3];

  std::variant<CaptureFrameView, std::string> reading;
  try {
    reading = readDeckLinkFrame(record);
  } catch (const nrv::core::ArgumentError&) {
    return 0;  // a pixel-format code the library does not list: refused by the strict parse
  }
  const auto* frame = std::get_if<CaptureFrameView>(&reading);
  if (frame == nullptr) return 0;
  if (record.pixels == nullptr || frame->width < 1 || frame->height < 1) std::abort();
  if (!readable) return 0;
  if (frame->bytes.data() != pixels.data() || frame->bytes.size() != pixels.size()) std::abort();
  readAll(frame->bytes);

  // The single-frame answer, as the capture worker makes it, becomes a still only when its
  // bytes hold the whole picture.
  RawFrame answer{std::vector<std::uint8_t>(frame->bytes.begin(), frame->bytes.end()),
                  static_cast<int>(frame->width), static_cast<int>(frame->height),
                  frame->pixelFormat};
  const auto captured = capturedFrameFromRaw(std::move(answer), {});
  if (!captured) return 0;
  const auto needed =
      nrv::imaging::frameSizeForPixelFormat(captured->pixelFormat, frame->width, frame->height);
  if (!needed || captured->bytes == nullptr || captured->bytes->size() < *needed) std::abort();
  readAll(
      std::span<const std::uint8_t>(captured->bytes->data(), static_cast<std::size_t>(*needed)));
  return 0;
}
