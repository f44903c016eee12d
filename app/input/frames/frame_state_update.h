// What each rendered frame of the live source changes in the application state: the source
// statistics, the frame timing, the timecode and the colour-picker samples. UI thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/state/color_picker_data.h"
#include "core/state/geometry.h"
#include "core/state/state_holders.h"
#include "core/state/timecode.h"
#include "input/sources/capture_messages.h"

namespace nrv::imaging {
class RendererService;
class TextureRegistry;
}  // namespace nrv::imaging

namespace nrv::input {

// Reads the colour at a pixel of the live picture, or of the reference still.
using PixelColorReader = std::function<core::PixelColor(int x, int y, bool fromReference)>;

// The renderer's read-back through service, on the picture sizes textures records.
PixelColorReader rendererPixelColorReader(imaging::RendererService& service,
                                          const imaging::TextureRegistry& textures);

// Replaces the source statistics, adds the render time to the frame timing, sets the
// timecode and, while the colour picker is shown, samples its markers again.
void applyFrameToState(core::StateHolders& holders, const imaging::TextureRegistry& textures,
                       const FrameFigures& figures, std::chrono::microseconds renderDuration,
                       const std::vector<MarkerSample>& liveSamples,
                       const PixelColorReader& readPixel);

// Samples every colour-picker marker again, in marker order, once the textures exist. A
// marker on the live side takes the sample the worker read from the frame itself, when it
// was taken at the marker's present position (a marker placed or moved since keeps its
// colour until the next frame). A marker on the reference side of the split reads the
// still, scaled by the still's picture size in textures; a still without a size yet leaves the
// position unscaled.
void refreshColorPickerSamples(core::StateHolders& holders,
                               const imaging::TextureRegistry& textures,
                               const std::vector<MarkerSample>& liveSamples,
                               const PixelColorReader& readPixel);

}  // namespace nrv::input
