#pragma once

#include <chrono>

#include "imaging/renderer/native_buffer.h"

namespace nrv::imaging {

// How long a replaced image is kept after the new one shows, so that a paint still under way
// never loses its pixels.
inline constexpr std::chrono::milliseconds replacedFrameLifetime{20};

// Shows a rendered RGBA image (width x height x 4 bytes) in a texture slot and takes
// ownership of it: the slot holds it until the next frame for the slot replaces it, and lets
// go of it replacedFrameLifetime after that. A buffer for a slot that is not registered, or
// one the texture channel refuses, is freed at once. UI thread only.
void sendFrameToRenderer(int slot, NativeBuffer buffer, int width, int height);

}  // namespace nrv::imaging
