/*
 * Computes how many bytes a tightly packed picture takes from its FourCC and size: for one row of
 * the first plane, for each plane, and in total. The layouts are held twice, as bits per pixel in
 * layoutOf and as planes in ndiPlanes, so a new FourCC must be added to both in agreement. Sizes
 * out of range give no value or an empty list, never an exception.
 */
#include "input/ndi/ndi_frame_size.h"

namespace nrv::input {

namespace {

// Counting in eighths of a byte keeps the 4:2:0 layouts in whole numbers.
struct Layout {
  int64_t eighthsPerPixel;  // all planes (4:2:0 layouts take 12/8 = 1.5 bytes a pixel)
  // The first plane: the luma plane of the planar layouts, the only plane of the packed ones
  // (UYVA's alpha plane follows its UYVY plane).
  int64_t firstPlaneBytesPerPixel;
};

std::optional<Layout> layoutOf(NdiFourCc fourCc) {
  switch (fourCc) {
    case NdiFourCc::nv12:
    case NdiFourCc::i420:
    case NdiFourCc::yv12:
      return Layout{12, 1};
    case NdiFourCc::uyvy:
      return Layout{16, 2};
    // 16 for the UYVY plane and 8 for one alpha byte per pixel.
    case NdiFourCc::uyva:
      return Layout{24, 2};
    case NdiFourCc::p216:
      return Layout{32, 2};
    case NdiFourCc::pa16:
      return Layout{48, 2};
    case NdiFourCc::rgba:
    case NdiFourCc::bgra:
    case NdiFourCc::rgbx:
    case NdiFourCc::bgrx:
      return Layout{32, 4};
    case NdiFourCc::max:
      return std::nullopt;
  }
  // Reached only by a value that is not an enumerator, such as one cast from an unlisted number.
  return std::nullopt;
}

}  // namespace

std::optional<int64_t> ndiFirstPlaneRowBytes(NdiFourCc fourCc, int32_t width) {
  if (width < 1 || width > kMaxNdiFrameDimension) {
    return std::nullopt;
  }
  const std::optional<Layout> layout = layoutOf(fourCc);
  if (!layout) {
    return std::nullopt;
  }
  return int64_t{width} * layout->firstPlaneBytesPerPixel;
}

std::vector<NdiPlane> ndiPlanes(NdiFourCc fourCc, int32_t width, int32_t height) {
  if (width < 1 || height < 1 || width > kMaxNdiFrameDimension || height > kMaxNdiFrameDimension) {
    return {};
  }
  // Widened first, so products such as 4 * w are computed in 64 bits.
  const int64_t w = width;
  const int64_t h = height;
  switch (fourCc) {
    case NdiFourCc::uyvy:
      return {{2 * w, h}};
    case NdiFourCc::uyva:
      return {{2 * w, h}, {w, h}};
    case NdiFourCc::rgba:
    case NdiFourCc::bgra:
    case NdiFourCc::rgbx:
    case NdiFourCc::bgrx:
      return {{4 * w, h}};
    case NdiFourCc::nv12:
      // The second plane interleaves both chroma components, hence full width at half the rows;
      // i420 and yv12 keep them in two planes of half width.
      return {{w, h}, {w, h / 2}};
    case NdiFourCc::i420:
    case NdiFourCc::yv12:
      return {{w, h}, {w / 2, h / 2}, {w / 2, h / 2}};
    case NdiFourCc::p216:
      return {{2 * w, h}, {2 * w, h}};
    case NdiFourCc::pa16:
      return {{2 * w, h}, {2 * w, h}, {2 * w, h}};
    case NdiFourCc::max:
      return {};
  }
  return {};
}

std::optional<int64_t> ndiFrameBytes(NdiFourCc fourCc, int32_t width, int32_t height) {
  if (width < 1 || height < 1 || width > kMaxNdiFrameDimension || height > kMaxNdiFrameDimension) {
    return std::nullopt;
  }
  const std::optional<Layout> layout = layoutOf(fourCc);
  if (!layout) {
    return std::nullopt;
  }
  // For nv12 at 1920 x 1080 this is 2073600 * 12 / 8 = 3110400, the sum of its planes: 1920 * 1080
  // + 1920 * 540.
  const int64_t bytes = (int64_t{width} * height * layout->eighthsPerPixel + 7) / 8;  // rounded up
  // The total has a limit of its own, which ndiPlanes and ndiFirstPlaneRowBytes do not apply.
  if (bytes > kMaxNdiFrameBytes) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace nrv::input
