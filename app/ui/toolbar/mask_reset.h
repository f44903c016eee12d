#pragma once
// Where "Reset Mask" puts the rectangle: the centred third of the picture it masks.
#include "core/state/geometry.h"

namespace nrv::imaging {
class TextureRegistry;
}

namespace nrv::ui {

// The size of the live picture (texture slot 0) when it has one; else of the reference still
// (slot 1) when it has one; else 1920 x 1080.
core::SizeF maskReferenceSize(const imaging::TextureRegistry& textures);

// Left and top at a third of the size, a third wide and high.
core::RectF centredThird(core::SizeF size);

}  // namespace nrv::ui
