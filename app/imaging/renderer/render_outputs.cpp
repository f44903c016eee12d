/*
 * Defines the name, dimensions and memory of each image the renderer can produce. The picture and
 * false colour follow the frame, and the scopes have fixed sizes. Byte counts are derived from
 * those dimensions, and allocation uses the same counts, so a change of size needs making in one
 * place only. The buffers are then exposed as a struct of raw pointers for the render call.
 */
#include "imaging/renderer/render_outputs.h"

#include "imaging/renderer/frame_layout.h"

namespace nrv::imaging {
namespace {

bool isFrameSized(RenderOutput output) {
  return output == RenderOutput::picture || output == RenderOutput::falseColor;
}

bool isSquareScope(RenderOutput output) {
  return output == RenderOutput::vectorscope || output == RenderOutput::chromaticity ||
         output == RenderOutput::diamond;
}

}  // namespace

// The keys are spelled like the OutputBuffers fields that pointers() fills.
std::string_view resultKeyOf(RenderOutput output) {
  switch (output) {
    case RenderOutput::picture:
      return "pRGBA";
    case RenderOutput::falseColor:
      return "pFalseC";
    case RenderOutput::lumaWaveform:
      return "pWF";
    case RenderOutput::rgbWaveform:
      return "pWFRgb";
    case RenderOutput::rgbParade:
      return "pWFParade";
    case RenderOutput::vectorscope:
      return "pVScope";
    case RenderOutput::yuvParade:
      return "pYUVParade";
    case RenderOutput::blackLevel:
      return "pBlacklevel";
    case RenderOutput::chromaticity:
      return "pChroma";
    case RenderOutput::diamond:
      return "pDiamond";
  }
  return {};
}

std::uint32_t outputWidth(RenderOutput output, std::uint32_t frameWidth) {
  if (isFrameSized(output)) {
    return frameWidth;
  }
  // Whatever is neither frame-sized nor square is treated as a waveform, so a new output of
  // another shape needs its own branch here and in outputHeight.
  return isSquareScope(output) ? squareScopeSize : waveformWidth;
}

std::uint32_t outputHeight(RenderOutput output, std::uint32_t frameHeight) {
  if (isFrameSized(output)) {
    return frameHeight;
  }
  return isSquareScope(output) ? squareScopeSize : waveformHeight;
}

// A 1920 x 1080 frame gives 8,294,400 bytes for the picture, while a vectorscope takes 256 * 256 *
// 4 = 262,144 for any frame.
std::uint64_t outputBytes(RenderOutput output, std::uint32_t frameWidth,
                          std::uint32_t frameHeight) {
  return rgbaImageBytes(outputWidth(output, frameWidth), outputHeight(output, frameHeight));
}

RenderOutputs RenderOutputs::allocate(std::uint32_t frameWidth, std::uint32_t frameHeight,
                                      std::span<const RenderOutput> wanted) {
  // Outputs not in wanted get no memory. If an allocation throws, the buffers made so far are
  // freed with this local.
  RenderOutputs outputs;
  for (RenderOutput output : wanted) {
    outputs[output] = NativeBuffer::allocateZeroed(outputBytes(output, frameWidth, frameHeight));
  }
  return outputs;
}

RenderOutputs RenderOutputs::allocateAll(std::uint32_t frameWidth, std::uint32_t frameHeight) {
  return allocate(frameWidth, frameHeight, allRenderOutputs);
}

// The pointers are borrowed: they hold only while this object keeps its buffers, and are null for
// an output without memory.
OutputBuffers RenderOutputs::pointers() {
  using enum RenderOutput;
  auto at = [this](RenderOutput output) { return (*this)[output].data(); };
  // Designated initializers must follow the order in which the struct declares its fields, which
  // is why the scopes are not grouped as in the enum switch above.
  return OutputBuffers{
      .pRGBA = at(picture),
      .pFalseC = at(falseColor),
      .pWF = at(lumaWaveform),
      .pWFRgb = at(rgbWaveform),
      .pWFParade = at(rgbParade),
      .pBlacklevel = at(blackLevel),
      .pYUVParade = at(yuvParade),
      .pVScope = at(vectorscope),
      .pChroma = at(chromaticity),
      .pDiamond = at(diamond),
  };
}

}  // namespace nrv::imaging
