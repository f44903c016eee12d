// A video frame from the network: the input gives the record's fields (the layout of
// FrameHeader below, little-endian) and the first bytes of its pixels. The pixels lie in a
// buffer of exactly the size the runtime holds for such a frame (its planes at the line
// stride), so a frame that is accepted but would make a render or copy read past the
// runtime's buffer is caught by AddressSanitizer when every accepted byte is read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <variant>
#include <vector>

#include "input/ndi/ndi_frame_size.h"
#include "input/ndi/ndi_video_frame.h"

using namespace nrv::input;

namespace {

struct FrameHeader {
  std::int32_t xres;
  std::int32_t yres;
  std::uint32_t fourCC;
  std::int32_t lineStrideBytes;
  std::int32_t frameRateN;
  std::int32_t frameRateD;
  float pictureAspectRatio;
  std::int32_t frameFormatType;
  std::int64_t timecode100ns;
  std::int64_t timestamp100ns;
  std::uint8_t hasData;
  std::uint8_t padding[7];
};
static_assert(sizeof(FrameHeader) == 56);

// Larger frames are still checked, against a buffer that is never read.
constexpr std::int64_t kMaxFuzzBufferBytes = std::int64_t{8} << 20;

// What a sender's frame of this record occupies in the runtime: every plane at the line
// stride, the 4:2:0 chroma planes with half as many rows (rounded up), UYVA's alpha plane
// tightly packed after the UYVY plane. None when the record names no plane size.
std::optional<std::int64_t> runtimeBufferBytes(const FrameHeader& h) {
  if (h.xres < 1 || h.yres < 1 || h.lineStrideBytes < 1) return std::nullopt;
  const std::int64_t stride = h.lineStrideBytes;
  const std::int64_t rows = h.yres;
  const std::int64_t halfRows = (rows + 1) / 2;
  switch (static_cast<NdiFourCc>(h.fourCC)) {
    case NdiFourCc::uyvy:
    case NdiFourCc::rgba:
    case NdiFourCc::bgra:
    case NdiFourCc::rgbx:
    case NdiFourCc::bgrx:
      return stride * rows;
    case NdiFourCc::nv12:
      return stride * rows + stride * halfRows;
    case NdiFourCc::i420:
    case NdiFourCc::yv12:
      return stride * rows + 2 * ((stride + 1) / 2) * halfRows;
    case NdiFourCc::uyva:
      return stride * rows + std::int64_t{h.xres} * rows;
    case NdiFourCc::p216:
      return 2 * stride * rows;
    case NdiFourCc::pa16:
      return 3 * stride * rows;
    case NdiFourCc::max:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(FrameHeader)) return 0;
  FrameHeader header;
  std::memcpy(&header, data, sizeof header);
  const std::uint8_t* pixels = data + sizeof header;
  const std::size_t pixelCount = size - sizeof header;

  const std::optional<std::int64_t> bufferBytes = runtimeBufferBytes(header);
  const bool readable = bufferBytes && *bufferBytes <= kMaxFuzzBufferBytes;
  std::vector<std::uint8_t> buffer(readable ? static_cast<std::size_t>(*bufferBytes) : 1);
  std::memcpy(buffer.data(), pixels, std::min(pixelCount, buffer.size()));

  NDIlib_video_frame_v2_t record{};
  record.xres = header.xres;
  record.yres = header.yres;
  record.fourCC = header.fourCC;
  record.frameRateN = header.frameRateN;
  record.frameRateD = header.frameRateD;
  record.pictureAspectRatio = header.pictureAspectRatio;
  record.frameFormatType = header.frameFormatType;
  record.timecode100ns = header.timecode100ns;
  record.data = header.hasData != 0 ? buffer.data() : nullptr;
  record.lineStrideBytes = header.lineStrideBytes;
  record.timestamp100ns = header.timestamp100ns;

  // Any FourCC number, listed or not, is read or refused: an exception here is a crash.
  const NdiFrameReading reading = readNdiVideoFrame(record);
  const auto* frame = std::get_if<NdiVideoFrame>(&reading);
  if (frame == nullptr) return 0;
  // An accepted frame is a real picture: plausible sides, data, and a known layout.
  if (record.data == nullptr || frame->width != static_cast<std::uint32_t>(header.xres) ||
      frame->height != static_cast<std::uint32_t>(header.yres) ||
      !ndiFrameBytes(frame->fourCc, header.xres, header.yres)) {
    std::abort();
  }
  if (frame->frameRate && !(*frame->frameRate > 0.0)) std::abort();
  if (!readable) return 0;
  unsigned sum = 0;
  for (const std::uint8_t byte : frame->bytes) sum += byte;  // every byte of the runtime's picture
  std::vector<std::uint8_t> packed;
  const std::span<const std::uint8_t> tight = tightNdiFrameBytes(*frame, packed);
  if (tight.size() !=
      static_cast<std::size_t>(*ndiFrameBytes(frame->fourCc, header.xres, header.yres)))
    std::abort();
  for (const std::uint8_t byte : tight) sum += byte;  // every byte the render would read
  volatile unsigned sink = sum;
  (void)sink;
  return 0;
}
