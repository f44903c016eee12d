// The rectangle mask that limits the scopes to part of the picture.
#pragma once

#include "core/state/geometry.h"

namespace nrv::core {

struct MaskState {
  RectF rect;  // frame pixels
  bool active = false;

  bool operator==(const MaskState&) const = default;
};

}  // namespace nrv::core
