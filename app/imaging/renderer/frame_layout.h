#pragma once

#include <cstdint>
#include <optional>

#include "nrv_renderer_opencl.h"

// Byte counts of everything the renderer library reads or writes, in 64 bits so that no
// product of width and height can wrap.
namespace nrv::imaging {

inline constexpr std::uint32_t waveformWidth = 580;
inline constexpr std::uint32_t waveformHeight = 256;
inline constexpr std::uint32_t squareScopeSize = 256;
inline constexpr std::uint64_t rgbaBytesPerPixel = 4;
inline constexpr std::uint64_t waveformBytes =
    std::uint64_t{waveformWidth} * waveformHeight * rgbaBytesPerPixel;
inline constexpr std::uint64_t squareScopeBytes =
    std::uint64_t{squareScopeSize} * squareScopeSize * rgbaBytesPerPixel;

// Bytes of one frame of the given format and size; none for a format the renderer cannot
// read (nrv_rocl_pixfmt_none or an unknown code).
std::optional<std::uint64_t> frameSizeForPixelFormat(nrv_rocl_pixfmt_e format, std::uint32_t width,
                                                     std::uint32_t height);

// Bytes of an RGBA image of the given size.
constexpr std::uint64_t rgbaImageBytes(std::uint32_t width, std::uint32_t height) {
  return std::uint64_t{width} * height * rgbaBytesPerPixel;
}

// Edge sizes of a 3D LUT the library takes.
inline constexpr std::uint32_t minLutEdgeSize = 2;
inline constexpr std::uint32_t maxLutEdgeSize = 256;

// Floats of a 3D LUT with the given edge size: an R, G, B triple per lattice point (exact for
// every edge size up to 2^20).
constexpr std::uint64_t lutFloatCount(std::uint32_t edgeSize) {
  const std::uint64_t n = edgeSize;
  return 3 * n * n * n;
}

}  // namespace nrv::imaging
