#pragma once

#include "core/state/color_picker_data.h"

namespace nrv::imaging {

class RendererService;
class TextureRegistry;

// The colour at a pixel of the live picture, or of the reference still when isReference is
// set, for the colour picker, read back through service; the picture's size is the one its
// slot in textures records. A position outside the frame reads the nearest pixel on its edge.
// Before any frame it gives the bytes last read (zeros at first). UI thread only.
core::PixelColor getColorAtPixel(RendererService& service, const TextureRegistry& textures, int x,
                                 int y, bool isReference);

}  // namespace nrv::imaging
