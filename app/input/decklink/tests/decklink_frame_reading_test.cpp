// Reading the frame record the library lends: what a render may read, and the refusals.

#include "input/decklink/decklink_frame_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/log/app_errors.h"
#include "input/frames/four_char_code.h"

namespace nrv::input {
namespace {

// Value-initialising the record first leaves fields the helper doesn't set at zero, so a test
// depends only on its five arguments.
DeckLinkFrame frameOf(void* pixels, std::int32_t width, std::int32_t height, std::int32_t rowBytes,
                      std::uint32_t format) {
  DeckLinkFrame frame{};
  frame.pixels = pixels;
  frame.width = width;
  frame.height = height;
  frame.rowBytes = rowBytes;
  frame.pixelFormat = format;
  return frame;
}

TEST(DeckLinkFrameReading, TheViewCoversTheRowsTheLibraryHolds) {
  struct Case {
    std::int32_t width, height, rowBytes;
    std::uint32_t format;
    nrv_rocl_pixfmt_e layout;
  };
  const Case cases[] = {
      {1920, 1080, 3840, fourCharCode("2vuy"), nrv_rocl_pixfmt_uyvy_422},
      {1920, 4, 5120, fourCharCode("v210"), nrv_rocl_pixfmt_uyvy_10bit_422},
      {8, 2, 48, fourCharCode("BGRA"), nrv_rocl_pixfmt_bgra_8888},  // padded rows
      {16, 8, 32, fourCharCode("hev1"), nrv_rocl_pixfmt_none},      // listed, not renderable
  };
  // Buffers are sized by row stride, not by visible width: the BGRA case has 8 x 4 = 32 bytes of
  // pixels in a 48-byte row, so its view must span 48 x 2 = 96 bytes, not 64.
  for (const Case& c : cases) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.rowBytes) * c.height);
    const auto reading =
        readDeckLinkFrame(frameOf(pixels.data(), c.width, c.height, c.rowBytes, c.format));
    // The assertion stops the test here on a refusal, as std::get on the other alternative would
    // throw without showing the figures.
    ASSERT_TRUE(std::holds_alternative<CaptureFrameView>(reading)) << c.width << " x " << c.height;
    const CaptureFrameView& view = std::get<CaptureFrameView>(reading);
    // Equal addresses prove that the view lends the frame's own memory and copies nothing, so it
    // is usable only as long as that memory is.
    EXPECT_EQ(view.bytes.data(), pixels.data());
    EXPECT_EQ(view.bytes.size(), pixels.size());
    EXPECT_EQ(view.width, static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(view.height, static_cast<std::uint32_t>(c.height));
    // A listed format without a renderer layout still yields a view, marked nrv_rocl_pixfmt_none,
    // and is not refused.
    EXPECT_EQ(view.pixelFormat, c.layout);
  }
}

TEST(DeckLinkFrameReading, RecordsWithoutPixelsOrSizeAreRefusedWithTheirFigures) {
  std::uint8_t pixel = 0;
  const std::uint32_t uyvy = fourCharCode("2vuy");
  // Each record breaks one thing only: the pointer, the width, the height or the row size.
  // Negative figures must appear signed in the text.
  const std::pair<DeckLinkFrame, const char*> cases[] = {
      {frameOf(nullptr, 16, 8, 32, uyvy), "Invalid DeckLink frame: 16 x 8, 32 bytes a row"},
      {frameOf(&pixel, 0, 1080, 3840, uyvy), "Invalid DeckLink frame: 0 x 1080, 3840 bytes a row"},
      {frameOf(&pixel, 16, -8, 32, uyvy), "Invalid DeckLink frame: 16 x -8, 32 bytes a row"},
      {frameOf(&pixel, 16, 8, -32, uyvy), "Invalid DeckLink frame: 16 x 8, -32 bytes a row"},
  };
  for (const auto& [frame, text] : cases) {
    const auto reading = readDeckLinkFrame(frame);
    ASSERT_TRUE(std::holds_alternative<std::string>(reading)) << text;
    EXPECT_EQ(std::get<std::string>(reading), text);
  }
}

TEST(DeckLinkFrameReading, AnUnlistedPixelFormatIsAnArgumentError) {
  std::uint8_t pixels[32] = {};
  // Size, row bytes and buffer agree here (16 x 2 = 32), which leaves the format code as the only
  // cause. It is reported by an exception, unlike a bad size, which comes back as text.
  EXPECT_THROW(readDeckLinkFrame(frameOf(pixels, 8, 2, 16, fourCharCode("zzzz"))),
               core::ArgumentError);
}

}  // namespace
}  // namespace nrv::input
