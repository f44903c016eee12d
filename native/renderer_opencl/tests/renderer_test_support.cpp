/*
 * Packs test pictures into the pixel layouts the renderer takes, runs the linked library on them
 * and works out the values to expect. A test calls requireLoaded() first, encodes a frame, sizes
 * an Images object and passes both to render(), which fills the images through raw pointers.
 * pixelAt() and litRows() then read the result, and the colour conversions give the reference in
 * double, rounded by code() only at the end. Frames are sized by the same stride rules the
 * encoders write with, so the two have to change together.
 */
#include "renderer_test_support.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace nrv::renderer::testing {

Images Images::all(int width, int height, uint8_t fill) {
  Images images;
  images.width = width;
  images.height = height;
  const size_t frame = static_cast<size_t>(width) * height * 4;
  // The scopes have fixed sizes that do not depend on the frame; only the picture and the
  // false-colour image follow it.
  const size_t waveform = waveformWidth * waveformHeight * 4;
  const size_t square = squareSize * squareSize * 4;
  images.picture.assign(frame, fill);
  images.falseColor.assign(frame, fill);
  for (auto* image :
       {&images.luma, &images.rgb, &images.rgbParade, &images.blackLevel, &images.yuvParade}) {
    image->assign(waveform, fill);
  }
  for (auto* image : {&images.vectorscope, &images.chroma, &images.diamond}) {
    image->assign(square, fill);
  }
  return images;
}

OutputBuffers Images::buffers() {
  const auto data = [](std::vector<uint8_t>& image) {
    // data() of an empty vector need not be null, so the test for empty is what turns an unused
    // image into a null output. The pointers hold only until a vector is resized or destroyed.
    return image.empty() ? nullptr : image.data();
  };
  // Filled by position, so the order must match the fields of OutputBuffers.
  return OutputBuffers{data(picture),   data(falseColor), data(luma),      data(rgb),
                       data(rgbParade), data(blackLevel), data(yuvParade), data(vectorscope),
                       data(chroma),    data(diamond)};
}

nrv_rocl_result_e render(const std::vector<uint8_t>& frame, int width, int height,
                         int32_t pixelFormat, Images& images, const RenderOptions& options) {
  // The frame's length is not passed on, so width, height and format must describe the buffer
  // exactly.
  return RenderPipeline(options.instance, frame.data(), FrameSize{width, height}, pixelFormat,
                        images.buffers(), options.colorSpace, options.mask, options.peaking,
                        options.zebra);
}

void requireLoaded() {
  // The static runs both loads once per process. Later calls only check the kept results, so a
  // failed load is reported in each test that asks and is not tried again.
  static const std::array<nrv_rocl_result_e, 2> results = {LoadProgram(0), LoadProgram(1)};
  ASSERT_EQ(results[0], nrv_rocl_res_ok);
  ASSERT_EQ(results[1], nrv_rocl_res_ok);
}

Pixel pixelAt(const std::vector<uint8_t>& image, int imageWidth, int x, int y) {
  // The index is not checked against the image. For width 37, pixel (5, 2) starts at byte (2 * 37
  // + 5) * 4 = 316.
  const size_t at = (static_cast<size_t>(y) * imageWidth + x) * 4;
  return {image[at], image[at + 1], image[at + 2], image[at + 3]};
}

std::vector<int> litRows(const std::vector<uint8_t>& image, int imageWidth, int imageHeight,
                         int column) {
  std::vector<int> rows;
  for (int row = 0; row < imageHeight; ++row) {
    // Alpha decides whether a point is lit. Rows come out from the top down, so tests can compare
    // the list as it is.
    if (pixelAt(image, imageWidth, column, row)[3] != 0) {
      rows.push_back(row);
    }
  }
  return rows;
}

Ycc yccOf(Rgb c, Standard s) {
  const double kg = 1.0 - s.kr - s.kb;
  const double luma = s.kr * c.r + kg * c.g + s.kb * c.b;
  // Video range: white gives Y 235 and pure blue gives Cb 240, as b - luma is then 255 * (1 - kb)
  // and the divisor brings it to 127.5.
  return {16.0 + 219.0 / 255.0 * luma, 128.0 + 224.0 / 255.0 * (c.b - luma) / (2.0 * (1.0 - s.kb)),
          128.0 + 224.0 / 255.0 * (c.r - luma) / (2.0 * (1.0 - s.kr))};
}

Rgb rgbOf(Ycc c, Standard s) {
  const double kg = 1.0 - s.kr - s.kb;
  const double luma = (c.y - 16.0) * 255.0 / 219.0;
  const double b = luma + (c.cb - 128.0) * 255.0 / 224.0 * 2.0 * (1.0 - s.kb);
  const double r = luma + (c.cr - 128.0) * 255.0 / 224.0 * 2.0 * (1.0 - s.kr);
  // Green follows from the luma sum once red and blue are known. Nothing is clamped here: neutral
  // Y 240 gives 260.8, which code() later cuts to 255.
  return {r, (luma - s.kr * r - s.kb * b) / kg, b};
}

uint8_t code(double value) {
  // Halves round up, so 127.5 becomes 128. The clamp must come before the cast, because converting
  // an out-of-range double to uint8_t is undefined.
  return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0));
}

// Squeezes the chroma range 16..240 into the luma range 16..235, then counts from the top: 240
// lands in row 20, 128 in row 129.
int chromaRow(double value) { return 255 - code(16.0 + (value - 16.0) * 219.0 / 224.0); }

size_t frameBytes(int32_t pixelFormat, int width, int height) {
  const auto w = static_cast<size_t>(width);
  const auto h = static_cast<size_t>(height);
  switch (pixelFormat) {
    case nrv_rocl_pixfmt_rgba_8888:
    case nrv_rocl_pixfmt_bgra_8888:
    case nrv_rocl_pixfmt_argb_8888:
    case nrv_rocl_pixfmt_bgrx_8888:
      return w * h * 4;
    case nrv_rocl_pixfmt_bgr_888_inverse_y:
    case nrv_rocl_pixfmt_rgb_888:
      return w * h * 3;
    case nrv_rocl_pixfmt_uyvy_422:
    case nrv_rocl_pixfmt_yuyv_422:
      return w * h * 2;
    case nrv_rocl_pixfmt_nv12:
      // Rounded up for odd sizes: 5 by 3 pixels take 22.5, so 23 bytes.
      return static_cast<size_t>(std::ceil(1.5 * static_cast<double>(w * h)));
    case nrv_rocl_pixfmt_uyvy_10bit_422:
      // A row takes 128 bytes for each 48 pixels begun: width 37 needs 128, width 49 needs 256.
      return h * ((w + 47) / 48 * 128);
    default:
      return 0;
  }
}

std::vector<uint8_t> encodeRgbLike(int32_t pixelFormat, int width, int height,
                                   const std::vector<RgbaPixel>& pixels) {
  std::vector<uint8_t> frame(frameBytes(pixelFormat, width, height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const RgbaPixel p = pixels[static_cast<size_t>(y) * width + x];
      const size_t i = static_cast<size_t>(y) * width + x;
      uint8_t* q = nullptr;
      switch (pixelFormat) {
        case nrv_rocl_pixfmt_rgba_8888:
          q = &frame[i * 4];
          q[0] = p.r;
          q[1] = p.g;
          q[2] = p.b;
          q[3] = p.a;
          break;
        case nrv_rocl_pixfmt_bgra_8888:
          q = &frame[i * 4];
          q[0] = p.b;
          q[1] = p.g;
          q[2] = p.r;
          q[3] = p.a;
          break;
        case nrv_rocl_pixfmt_argb_8888:
          q = &frame[i * 4];
          q[0] = p.a;
          q[1] = p.r;
          q[2] = p.g;
          q[3] = p.b;
          break;
        case nrv_rocl_pixfmt_bgrx_8888:
          q = &frame[i * 4];
          q[0] = p.b;
          q[1] = p.g;
          q[2] = p.r;
          // This layout has no alpha, so p.a is dropped and the byte gets a fixed value that is
          // not opaque.
          q[3] = 0x5A;
          break;
        case nrv_rocl_pixfmt_rgb_888:
          q = &frame[i * 3];
          q[0] = p.r;
          q[1] = p.g;
          q[2] = p.b;
          break;
        case nrv_rocl_pixfmt_bgr_888_inverse_y:
          // The bottom row is stored first: with height 3, row 0 of the input goes to row 2 of the
          // buffer.
          q = &frame[(static_cast<size_t>(height - 1 - y) * width + x) * 3];
          q[0] = p.b;
          q[1] = p.g;
          q[2] = p.r;
          break;
        default:
          ADD_FAILURE() << "not an RGB layout: " << pixelFormat;
          return frame;
      }
    }
  }
  return frame;
}

std::vector<uint8_t> encodePacked422(int32_t pixelFormat, int width, int height,
                                     const std::vector<YccPixel>& pixels) {
  std::vector<uint8_t> frame(frameBytes(pixelFormat, width, height));
  const bool uyvy = pixelFormat == nrv_rocl_pixfmt_uyvy_422;
  for (int y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(y) * width * 2;
    for (int x = 0; x < width; ++x) {
      const YccPixel p = pixels[static_cast<size_t>(y) * width + x];
      const size_t pair = row + static_cast<size_t>(x / 2) * 4;
      frame[row + x * 2 + (uyvy ? 1 : 0)] = p.y;
      // Chroma comes from the left pixel of a pair; the right one's is ignored.
      if (x % 2 == 0) {
        frame[pair + (uyvy ? 0 : 1)] = p.cb;
        // At width 5 a row has 10 bytes and the last pair starts at byte 8. Byte 11 would already
        // belong to the next row, or lie past the end of the frame.
        if (pair + 3 < row + width * 2) {  // the cut last pair of an odd width has no V
          frame[pair + (uyvy ? 2 : 3)] = p.cr;
        }
      }
    }
  }
  return frame;
}

std::vector<uint8_t> encodeV210(int width, int height,
                                const std::vector<std::array<uint16_t, 3>>& pixels) {
  const size_t stride = static_cast<size_t>((width + 47) / 48) * 128;
  std::vector<uint8_t> frame(stride * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int block = 0; block * 6 < width; ++block) {
      const auto at = [&](int k, int c) -> uint32_t {
        // A last block that is not full repeats the row's final pixel: at width 7, the second
        // block holds pixel 6 six times. The mask below keeps a value from spilling into the
        // neighbouring 10-bit field.
        const int x = std::min(block * 6 + k, width - 1);
        return pixels[static_cast<size_t>(y) * width + x][c] & 0x3FF;
      };
      // Cb0 Y0 Cr0 | Y1 Cb2 Y2 | Cr2 Y3 Cb4 | Y4 Cr4 Y5, chroma from each pair's left pixel.
      const uint32_t words[4] = {
          at(0, 1) | at(0, 0) << 10 | at(0, 2) << 20, at(1, 0) | at(2, 1) << 10 | at(2, 0) << 20,
          at(2, 2) | at(3, 0) << 10 | at(4, 1) << 20, at(4, 0) | at(4, 2) << 10 | at(5, 0) << 20};
      uint8_t* q = &frame[y * stride + static_cast<size_t>(block) * 16];
      for (int w = 0; w < 4; ++w) {
        for (int b = 0; b < 4; ++b) {
          // Written byte by byte, lowest first, so the layout does not depend on the host's byte
          // order.
          q[w * 4 + b] = static_cast<uint8_t>(words[w] >> (8 * b));
        }
      }
    }
  }
  return frame;
}

std::vector<uint8_t> flatFrame(int32_t pixelFormat, int width, int height, RgbaPixel rgb,
                               YccPixel ycc) {
  // Only the colour that suits the format is used, rgb or ycc, so callers leave the other empty.
  // At 10 bits the 8-bit values are multiplied by four: 180 becomes 720.
  const size_t count = static_cast<size_t>(width) * height;
  switch (pixelFormat) {
    case nrv_rocl_pixfmt_uyvy_422:
    case nrv_rocl_pixfmt_yuyv_422:
      return encodePacked422(pixelFormat, width, height, std::vector<YccPixel>(count, ycc));
    case nrv_rocl_pixfmt_uyvy_10bit_422:
      return encodeV210(
          width, height,
          std::vector<std::array<uint16_t, 3>>(
              count, {static_cast<uint16_t>(ycc.y * 4), static_cast<uint16_t>(ycc.cb * 4),
                      static_cast<uint16_t>(ycc.cr * 4)}));
    case nrv_rocl_pixfmt_nv12: {
      std::vector<uint8_t> frame(frameBytes(pixelFormat, width, height));
      std::fill(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(count), ycc.y);
      // U,V pairs start afresh on every chroma row (its stride is the width).
      for (size_t i = count; i < frame.size(); ++i) {
        // At width 5 a chroma row reads U V U V U and the next starts with U again. Counting on
        // without the modulo by width would swap the two in every second row.
        frame[i] = ((i - count) % static_cast<size_t>(width) % 2 == 0) ? ycc.cb : ycc.cr;
      }
      return frame;
    }
    default:
      return encodeRgbLike(pixelFormat, width, height, std::vector<RgbaPixel>(count, rgb));
  }
}

}  // namespace nrv::renderer::testing
