/*
 * Carries the figures of a rendered frame into the state holders and, while the colour picker is
 * shown, refreshes its markers. Colours come from two places: live markers use samples delivered
 * with the frame, and reference markers are read back through the supplied reader.
 */
#include "input/frames/frame_state_update.h"

#include <algorithm>

#include "imaging/renderer/pixel_readback.h"
#include "imaging/renderer/render_settings.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"

namespace nrv::input {
namespace {

// The recorded size of a picture slot, or none before its first frame.
std::optional<core::SizeF> pictureSize(const imaging::TextureRegistry& textures, int slot) {
  const auto* holder = textures.find(slot);
  // Either dimension missing means no size at all; a zero passed on would scale every marker to
  // pixel 0 on that axis.
  if (holder == nullptr || holder->value().width <= 0 || holder->value().height <= 0)
    return std::nullopt;
  return core::SizeF{static_cast<double>(holder->value().width),
                     static_cast<double>(holder->value().height)};
}

}  // namespace

PixelColorReader rendererPixelColorReader(imaging::RendererService& service,
                                          const imaging::TextureRegistry& textures) {
  // The lambda holds references only, so the service and the registry must outlive the reader.
  return [&service, &textures](int x, int y, bool fromReference) {
    return imaging::getColorAtPixel(service, textures, x, y, fromReference);
  };
}

void applyFrameToState(core::StateHolders& holders, const imaging::TextureRegistry& textures,
                       const FrameFigures& figures, std::chrono::microseconds renderDuration,
                       const std::vector<MarkerSample>& liveSamples,
                       const PixelColorReader& readPixel) {
  core::updateSourceStats(holders.sourceStats, figures.fourCC, figures.frameSize,
                          figures.aspectRatio, figures.frameRate);
  core::recordFrame(holders.frameTiming, renderDuration);
  holders.timecode.set(figures.timecode);
  // The check keeps read-backs from being made for markers nobody sees.
  if (holders.uiState.value().showColorPicker)
    refreshColorPickerSamples(holders, textures, liveSamples, readPixel);
}

void refreshColorPickerSamples(core::StateHolders& holders,
                               const imaging::TextureRegistry& textures,
                               const std::vector<MarkerSample>& liveSamples,
                               const PixelColorReader& readPixel) {
  if (!holders.uiState.value().texturesInitialized) return;
  // The markers as they are now; each sample replaces one entry of the newest data.
  const core::MarkerList markers = holders.colorPicker.value().markers;
  for (const auto& [number, marker] : markers) {
    std::optional<core::PixelColor> sample;
    if (core::isOnReferenceSide(holders.viewOptions.value(), marker.pos)) {
      core::PointF pixel = marker.pos;
      if (const auto size = pictureSize(textures, imaging::texture_ids::pictureReference)) {
        // Marker positions are fractions of the picture: x = 0.5 on a still 1920 wide gives pixel
        // 960.
        pixel = {marker.pos.x * size->width, marker.pos.y * size->height};
      }
      sample =
          readPixel(imaging::truncateToInt32(pixel.x), imaging::truncateToInt32(pixel.y), true);
    } else {
      const auto taken =
          std::find_if(liveSamples.begin(), liveSamples.end(),
                       [&, number = number, pos = marker.pos](const MarkerSample& live) {
                         // The position must match too, otherwise a marker that was just moved
                         // would take the colour of its old place.
                         return live.marker == number && live.position == pos;
                       });
      if (taken != liveSamples.end()) sample = taken->color;
    }
    // Without a sample the marker keeps its colour, and the loop goes on to the next one.
    if (!sample) continue;
    // The update builds on the data present at that moment, not on the copied list, so the
    // replacements made for earlier markers are kept.
    holders.colorPicker.update(
        [&, number = number, pos = marker.pos](const core::ColorPickerData& present) {
          return core::withMarker(present, number, core::ColorPickerMarkerData{*sample, pos});
        });
  }
}

}  // namespace nrv::input
