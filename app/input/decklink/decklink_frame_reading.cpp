/*
 * Checks one lent frame record and wraps its pixels in a view without copying them, so the view is
 * good only as long as the loan.
 */
#include "input/decklink/decklink_frame_reading.h"

#include <cstdint>
#include <span>

#include "input/frames/decklink_pixel_format.h"

namespace nrv::input {

std::variant<CaptureFrameView, std::string> readDeckLinkFrame(const DeckLinkFrame& frame) {
  if (frame.pixels == nullptr || frame.width < 1 || frame.height < 1 || frame.rowBytes < 1) {
    return "Invalid DeckLink frame: " + std::to_string(frame.width) + " x " +
           std::to_string(frame.height) + ", " + std::to_string(frame.rowBytes) + " bytes a row";
  }
  // The bytes the library holds for this frame; nothing reads past them.
  const std::uint64_t byteCount = std::uint64_t(frame.rowBytes) * std::uint64_t(frame.height);
  // The sides are at least 1 here, so the unsigned casts keep their values. An unlisted pixel
  // format leaves as an exception, not as the error string.
  return CaptureFrameView{
      .bytes =
          std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(frame.pixels), byteCount),
      .width = static_cast<std::uint32_t>(frame.width),
      .height = static_cast<std::uint32_t>(frame.height),
      .pixelFormat = rendererPixelFormatFor(parseBMDPixelFormat(frame.pixelFormat)),
  };
}

}  // namespace nrv::input
