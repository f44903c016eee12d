#pragma once

#include "core/state/color_picker_data.h"

namespace nrv::imaging {

class RendererService;

// The colour at a pixel of the live picture, or of the reference still when isReference is
// set, for the colour picker. A position outside the frame reads the nearest pixel on its
// edge. Before any frame it gives the bytes last read (zeros at first). UI thread only.
core::PixelColor getColorAtPixel(int x, int y, bool isReference);
// The same through a given renderer service.
core::PixelColor getColorAtPixel(RendererService& service, int x, int y, bool isReference);

}  // namespace nrv::imaging
