#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "imaging/renderer/native_buffer.h"
#include "nrv_renderer_opencl.h"

namespace nrv::imaging {

// The images one RenderPipeline call can fill, in the order of their texture slots: output i
// shows in live slot 2i and reference slot 2i + 1.
enum class RenderOutput {
  picture,
  falseColor,
  lumaWaveform,
  rgbWaveform,
  rgbParade,
  vectorscope,
  yuvParade,
  blackLevel,
  chromaticity,
  diamond,
};

inline constexpr std::size_t renderOutputCount = 10;
inline constexpr std::array<RenderOutput, renderOutputCount> allRenderOutputs{
    RenderOutput::picture,     RenderOutput::falseColor, RenderOutput::lumaWaveform,
    RenderOutput::rgbWaveform, RenderOutput::rgbParade,  RenderOutput::vectorscope,
    RenderOutput::yuvParade,   RenderOutput::blackLevel, RenderOutput::chromaticity,
    RenderOutput::diamond};

constexpr std::size_t indexOf(RenderOutput output) { return static_cast<std::size_t>(output); }
constexpr int liveSlotOf(RenderOutput output) { return 2 * static_cast<int>(output); }
constexpr int referenceSlotOf(RenderOutput output) { return liveSlotOf(output) + 1; }

// The key of the output in a capture worker's frame result ("pRGBA", "pWF", ...).
std::string_view resultKeyOf(RenderOutput output);
// Pixel size of the output for a frame of the given size (frame-sized or fixed).
std::uint32_t outputWidth(RenderOutput output, std::uint32_t frameWidth);
std::uint32_t outputHeight(RenderOutput output, std::uint32_t frameHeight);
// Bytes of the output's RGBA image.
std::uint64_t outputBytes(RenderOutput output, std::uint32_t frameWidth, std::uint32_t frameHeight);

// The output images of one render, each owned here until it is handed on. An empty buffer
// is an image not wanted (a null pointer for the library).
class RenderOutputs {
 public:
  // Zeroed images of the right size for each wanted output.
  static RenderOutputs allocate(std::uint32_t frameWidth, std::uint32_t frameHeight,
                                std::span<const RenderOutput> wanted);
  static RenderOutputs allocateAll(std::uint32_t frameWidth, std::uint32_t frameHeight);

  NativeBuffer& operator[](RenderOutput output) { return buffers_[indexOf(output)]; }
  const NativeBuffer& operator[](RenderOutput output) const { return buffers_[indexOf(output)]; }

  // The library's view of these images; the pointers stay owned here.
  OutputBuffers pointers();

 private:
  std::array<NativeBuffer, renderOutputCount> buffers_;
};

}  // namespace nrv::imaging
