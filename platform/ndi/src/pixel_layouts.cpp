/*
 * Turns rows of float RGBA into the bytes of a FourCC in two stages: planesFor lists the planes in
 * memory order, and the writer stored in a plane converts one picture row into that plane's bytes.
 * Sizes, strides, padding and drawing walk this same list, so they agree as long as a plane's
 * rowBytes equals what its writer fills. Nothing is shared between calls; the results depend on
 * the arguments alone.
 */
#include "pixel_layouts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ndi_runtime.h"

namespace nrv::sim {

namespace {

struct Yuv {
  float y;
  float cb;
  float cr;
};

// Luma is the weighted sum of the channels, and the divisors scale the colour differences to
// -0.5..0.5. Pure red with the BT.709 weights gives y = 0.2126, cb = -0.2126 / 1.8556 = -0.115 and
// cr = 0.7874 / 1.5748 = 0.5.
Yuv toYuv(const Rgba& p, const YuvMatrix& m) {
  const float kg = 1.0F - m.kr - m.kb;
  const float y = m.kr * p.r + kg * p.g + m.kb * p.b;
  return {y, (p.b - y) / (2.0F * (1.0F - m.kb)), (p.r - y) / (2.0F * (1.0F - m.kr))};
}

// Limited ("video") range code values.
float lumaCode(float y) { return 16.0F + 219.0F * y; }
// The -0.5..0.5 range of toYuv lands on 16..240, with grey at 128.
float chromaCode(float c) { return 128.0F + 224.0F * c; }

// Rounds to nearest before clamping, so values outside the range saturate instead of wrapping. The
// limits are long because std::lround returns long, and std::clamp needs one common type.
uint8_t to8(float code) { return static_cast<uint8_t>(std::clamp(std::lround(code), 0L, 255L)); }
uint8_t full8(float v) { return to8(v * 255.0F); }
// 16-bit little-endian sample.
void put16(uint8_t* out, float value) {
  const auto v = static_cast<uint16_t>(std::clamp(std::lround(value), 0L, 65535L));
  out[0] = static_cast<uint8_t>(v & 0xFF);
  out[1] = static_cast<uint8_t>(v >> 8);
}
// 8-bit code values keep their meaning in 16 bits (times 256).
void putCode16(uint8_t* out, float code8) { put16(out, code8 * 256.0F); }

// Chroma of a horizontal pixel pair, averaged.
Yuv pairChroma(const Rgba* row, int32_t x, const YuvMatrix& m) {
  const Yuv a = toYuv(row[x], m);
  const Yuv b = toYuv(row[x + 1], m);
  return {0.0F, (a.cb + b.cb) / 2.0F, (a.cr + b.cr) / 2.0F};
}

// Two pixels become four bytes: both keep their own luma and share one averaged chroma pair. The x
// + 1 bound stops a row of odd width from reading past its end; its last pixel would not be
// written, which is why the layout asks for a width multiple of 2.
void writeUyvy(const Rgba* row, int32_t width, const YuvMatrix& m, uint8_t* out) {
  for (int32_t x = 0; x + 1 < width; x += 2, out += 4) {
    const Yuv c = pairChroma(row, x, m);
    out[0] = to8(chromaCode(c.cb));
    out[1] = to8(lumaCode(toYuv(row[x], m).y));
    out[2] = to8(chromaCode(c.cr));
    out[3] = to8(lumaCode(toYuv(row[x + 1], m).y));
  }
}

// R, G and B are byte offsets within the pixel. They are template parameters so that each channel
// order is a plain function that fits the RowWriter pointer. With kOpaque the pattern's alpha is
// ignored and the fourth byte is 255.
template <int R, int G, int B, bool kOpaque>
void writeQuad(const Rgba* row, int32_t width, const YuvMatrix&, uint8_t* out) {
  for (int32_t x = 0; x < width; ++x, out += 4) {
    out[R] = full8(row[x].r);
    out[G] = full8(row[x].g);
    out[B] = full8(row[x].b);
    out[3] = kOpaque ? 255 : full8(row[x].a);
  }
}

void writeAlpha8(const Rgba* row, int32_t width, const YuvMatrix&, uint8_t* out) {
  for (int32_t x = 0; x < width; ++x) {
    out[x] = full8(row[x].a);
  }
}

void writeLuma8(const Rgba* row, int32_t width, const YuvMatrix& m, uint8_t* out) {
  for (int32_t x = 0; x < width; ++x) {
    out[x] = to8(lumaCode(toYuv(row[x], m).y));
  }
}

void writeCbCr8(const Rgba* row, int32_t width, const YuvMatrix& m, uint8_t* out) {
  for (int32_t x = 0; x + 1 < width; x += 2, out += 2) {
    const Yuv c = pairChroma(row, x, m);
    out[0] = to8(chromaCode(c.cb));
    out[1] = to8(chromaCode(c.cr));
  }
}

template <bool kCb>
void writeChromaPlane8(const Rgba* row, int32_t width, const YuvMatrix& m, uint8_t* out) {
  for (int32_t x = 0; x + 1 < width; x += 2, ++out) {
    const Yuv c = pairChroma(row, x, m);
    *out = to8(chromaCode(kCb ? c.cb : c.cr));
  }
}

void writeLuma16(const Rgba* row, int32_t width, const YuvMatrix& m, uint8_t* out) {
  for (int32_t x = 0; x < width; ++x, out += 2) {
    putCode16(out, lumaCode(toYuv(row[x], m).y));
  }
}

// One chroma pair takes four bytes per two pixels, so a row is width * 2 bytes, as long as the
// 16-bit luma row.
void writeCbCr16(const Rgba* row, int32_t width, const YuvMatrix& m, uint8_t* out) {
  for (int32_t x = 0; x + 1 < width; x += 2, out += 4) {
    const Yuv c = pairChroma(row, x, m);
    putCode16(out, chromaCode(c.cb));
    putCode16(out + 2, chromaCode(c.cr));
  }
}

void writeAlpha16(const Rgba* row, int32_t width, const YuvMatrix&, uint8_t* out) {
  for (int32_t x = 0; x < width; ++x, out += 2) {
    put16(out, row[x].a * 65535.0F);
  }
}

// The four bytes per pixel must match the rowBytes in unknownPlanes, because the caller sizes its
// row buffer from there.
void writeZeros(const Rgba*, int32_t width, const YuvMatrix&, uint8_t* out) {
  std::memset(out, 0, static_cast<size_t>(width) * 4);
}

using Planes = std::vector<Plane>;

// Widening w before the multiplication keeps the row length in 64-bit arithmetic.
Planes uyvyPlanes(int32_t w, int32_t h) { return {{int64_t{w} * 2, h, 1, writeUyvy}}; }
Planes uyvaPlanes(int32_t w, int32_t h) {
  return {{int64_t{w} * 2, h, 1, writeUyvy}, {w, h, 1, writeAlpha8}};
}
template <RowWriter kWriter>
Planes quadPlanes(int32_t w, int32_t h) {
  return {{int64_t{w} * 4, h, 1, kWriter}};
}
// A chroma row holds w / 2 pairs of two bytes, hence w bytes again, but there are half as many
// rows. A 4x2 picture takes 8 luma and 4 chroma bytes, 12 in all.
Planes nv12Planes(int32_t w, int32_t h) {
  return {{w, h, 1, writeLuma8}, {w, h / 2, 2, writeCbCr8}};
}
Planes i420Planes(int32_t w, int32_t h) {
  return {{w, h, 1, writeLuma8},
          {w / 2, h / 2, 2, writeChromaPlane8<true>},
          {w / 2, h / 2, 2, writeChromaPlane8<false>}};
}
// The same planes as I420 with the two chroma planes swapped: Cr comes before Cb.
Planes yv12Planes(int32_t w, int32_t h) {
  return {{w, h, 1, writeLuma8},
          {w / 2, h / 2, 2, writeChromaPlane8<false>},
          {w / 2, h / 2, 2, writeChromaPlane8<true>}};
}
Planes p216Planes(int32_t w, int32_t h) {
  return {{int64_t{w} * 2, h, 1, writeLuma16}, {int64_t{w} * 2, h, 1, writeCbCr16}};
}
Planes pa16Planes(int32_t w, int32_t h) {
  return {{int64_t{w} * 2, h, 1, writeLuma16},
          {int64_t{w} * 2, h, 1, writeCbCr16},
          {int64_t{w} * 2, h, 1, writeAlpha16}};
}
Planes unknownPlanes(int32_t w, int32_t h) { return {{int64_t{w} * 4, h, 1, writeZeros}}; }

}  // namespace

// Height alone decides: 719 rows still use the first pair of weights, 720 the second.
YuvMatrix yuvMatrixForHeight(int32_t height) {
  if (height < 720) {
    return {0.299F, 0.114F};
  }
  return {0.2126F, 0.0722F};
}

int64_t PixelLayout::frameBytes(int32_t width, int32_t height) const {
  int64_t total = 0;
  for (const Plane& p : planesFor(width, height)) {
    total += p.rowBytes * p.rows;
  }
  return total;
}

int64_t PixelLayout::lineStrideBytes(int32_t width, int32_t height) const {
  return planesFor(width, height).front().rowBytes;
}

// Multiplies before dividing so that the proportion isn't lost to integer division. For I420 at
// width 4 with 2 bytes of padding, the first stride is 6 and a 2-byte chroma row gets 6 * 2 / 4 =
// 3.
int64_t planeStride(const std::vector<Plane>& planes, const Plane& plane, int64_t firstStride) {
  return firstStride * plane.rowBytes / planes.front().rowBytes;
}

int64_t PixelLayout::paddedLineStrideBytes(int32_t width, int32_t height, int32_t padding) const {
  return lineStrideBytes(width, height) + padding;
}

// Must add up to exactly what padFrameRows writes, which uses the same planeStride. I420 at 4x2
// with padding 2 takes 6 * 2 + 3 + 3 = 18 bytes, against 12 when tight.
int64_t PixelLayout::paddedFrameBytes(int32_t width, int32_t height, int32_t padding) const {
  const std::vector<Plane> planes = planesFor(width, height);
  const int64_t firstStride = planes.front().rowBytes + padding;
  int64_t total = 0;
  for (const Plane& p : planes) {
    total += planeStride(planes, p, firstStride) * p.rows;
  }
  return total;
}

// The two pointers run through all planes without a reset: tight advances by the row length, out
// by the stride. The last row is padded too, so out needs the full padded size.
void padFrameRows(const PixelLayout& layout, int32_t width, int32_t height, int32_t padding,
                  const uint8_t* tight, uint8_t* out) {
  const std::vector<Plane> planes = layout.planesFor(width, height);
  const int64_t firstStride = planes.front().rowBytes + padding;
  for (const Plane& plane : planes) {
    const int64_t stride = planeStride(planes, plane, firstStride);
    for (int32_t r = 0; r < plane.rows; ++r, tight += plane.rowBytes, out += stride) {
      std::memcpy(out, tight, static_cast<size_t>(plane.rowBytes));
      std::memset(out + plane.rowBytes, 0xEE, static_cast<size_t>(stride - plane.rowBytes));
    }
  }
}

// The multiples after the known flag are what the chroma sharing demands: a width of 2 for
// horizontal pairs, a height of 2 where two picture rows share one chroma row. The default case
// accepts any size.
PixelLayout pixelLayoutFor(uint32_t fourCC) {
  switch (fourCC) {
    case NDIlib_FourCC_video_type_UYVY:
      return {true, 2, 1, uyvyPlanes};
    case NDIlib_FourCC_video_type_UYVA:
      return {true, 2, 1, uyvaPlanes};
    case NDIlib_FourCC_video_type_BGRA:
      return {true, 1, 1, quadPlanes<writeQuad<2, 1, 0, false>>};
    case NDIlib_FourCC_video_type_BGRX:
      return {true, 1, 1, quadPlanes<writeQuad<2, 1, 0, true>>};
    case NDIlib_FourCC_video_type_RGBA:
      return {true, 1, 1, quadPlanes<writeQuad<0, 1, 2, false>>};
    case NDIlib_FourCC_video_type_RGBX:
      return {true, 1, 1, quadPlanes<writeQuad<0, 1, 2, true>>};
    case NDIlib_FourCC_video_type_NV12:
      return {true, 2, 2, nv12Planes};
    case NDIlib_FourCC_video_type_I420:
      return {true, 2, 2, i420Planes};
    case NDIlib_FourCC_video_type_YV12:
      return {true, 2, 2, yv12Planes};
    case NDIlib_FourCC_video_type_P216:
      return {true, 2, 1, p216Planes};
    case NDIlib_FourCC_video_type_PA16:
      return {true, 2, 1, pa16Planes};
    default:
      return {false, 1, 1, unknownPlanes};
  }
}

void writePatternFrame(uint32_t fourCC, const PatternFrame& pattern, uint8_t* out) {
  const YuvMatrix matrix = yuvMatrixForHeight(pattern.height);
  std::vector<uint8_t> converted;
  for (const Plane& plane : pixelLayoutFor(fourCC).planesFor(pattern.width, pattern.height)) {
    const auto rowBytes = static_cast<size_t>(plane.rowBytes);
    // Starts as null for each plane, since the bytes converted for the previous plane have another
    // writer and often another length.
    const PatternBand* convertedBand = nullptr;
    converted.resize(rowBytes);
    for (int32_t r = 0; r < plane.rows; ++r, out += rowBytes) {
      // A plane with half the rows samples the upper picture row of each pair, without vertical
      // averaging: chroma row 3 reads picture row 6.
      const PatternBand& band = pattern.bandAt(r * plane.imageRowsPerRow);
      // Rows of one band are identical, so a band is converted once and then copied. Bands are
      // compared by address, which is why the result of bandAt is kept as a reference and not as a
      // copy.
      if (&band != convertedBand) {
        plane.writer(band.row.data(), pattern.width, matrix, converted.data());
        convertedBand = &band;
      }
      std::memcpy(out, converted.data(), rowBytes);
    }
  }
}

}  // namespace nrv::sim
