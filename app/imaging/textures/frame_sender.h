#pragma once

#include <chrono>

#include "imaging/renderer/native_buffer.h"
#include "imaging/renderer/render_outputs.h"

namespace nrv::imaging {

class TextureInterface;

// How long a replaced image is kept after the new one shows: until the event loop's next
// turn, so that a paint still under way never loses its pixels. Views hold the image they
// show themselves; a longer hold only keeps a pool set out, and at a few hundred frames a
// second the sets held that way would hold back a free-running source.
inline constexpr std::chrono::milliseconds replacedFrameLifetime{0};

// Shows a rendered RGBA image (width x height x 4 bytes) in a texture slot and takes
// ownership of it: the slot holds it until the next frame for the slot replaces it, and lets
// go of it replacedFrameLifetime after that. A buffer for a slot that is not registered in the
// channel's registry, or one the channel refuses, is freed at once. UI thread only.
void sendFrameToRenderer(TextureInterface& channel, int slot, NativeBuffer buffer, int width,
                         int height);

// Which slots of an output a render goes to: the live source's (even) or the reference
// still's (odd).
enum class SlotSide { live, reference };

// Hands every image of one render of a frameWidth x frameHeight frame to its slot on that
// side, as sendFrameToRenderer does; images not computed are skipped. UI thread only.
void sendOutputsToSlots(TextureInterface& channel, RenderOutputs outputs, std::uint32_t frameWidth,
                        std::uint32_t frameHeight, SlotSide side);

}  // namespace nrv::imaging
