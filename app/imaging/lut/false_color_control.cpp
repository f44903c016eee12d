/*
 * Carries the false-colour choice from the settings to both renderer instances. Settings changes
 * arrive in applyChoice, which picks a preset or a colormap file, and both routes end in
 * setFalseColorMap. That uploads the stops, hands their buffer to the renderer service, publishes
 * them as the current map and broadcasts the change.
 */
#include "imaging/lut/false_color_control.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/events/event_bus.h"
#include "core/log/log_service.h"
#include "imaging/lut/colormap_file.h"
#include "imaging/renderer/renderer_codes.h"

namespace nrv::imaging {
namespace {

void logError(const std::string& text) {
  core::logService().logError(text, core::LogServices::gfx);
}

}  // namespace

std::optional<std::vector<FalseColorStop>> loadColormapJson(const std::string& path) {
  core::logService().logInfo("Opening file " + path, core::LogServices::gfx);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    logError("Provided file doesn't exist.");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    ColormapRead read = parseColormapText(text.str());
    // Dropped entries are logged but do not fail the load; the remaining stops are still returned,
    // even if there are none.
    for (const std::string& error : read.errors) logError(error);
    core::logService().logSuccess(
        "Successfully parsed Colormap " + std::filesystem::path(path).filename().string(),
        core::LogServices::gfx);
    return std::move(read.stops);
  } catch (const ColormapError& e) {
    logError(e.what());
    return std::nullopt;
  }
}

FalseColorControl::FalseColorControl(RendererService& renderer, core::SettingsService& settings,
                                     core::AppEvent& displaySettingsChanged)
    : renderer_(renderer), settings_(settings), displaySettingsChanged_(displaySettingsChanged) {}

void FalseColorControl::start() {
  applyChoice(settings_.value());
  // Subscribed after the first upload; notifications that leave the choice unchanged are ignored
  // by applyChoice.
  watch_ = settings_.subscribe([this](const core::AppSettings& next) { applyChoice(next); });
}

void FalseColorControl::applyChoice(const core::AppSettings& settings) {
  const Choice choice{settings.falseColorFromPreset, settings.falseColorPresetIndex,
                      settings.falseColorMapPath};
  // applied_ is empty before the first call and so equals no choice, which lets the first one
  // through.
  if (applied_ == choice) return;
  // Recorded before the upload is tried, so a file that cannot be read is not tried again at every
  // unrelated settings change.
  applied_ = choice;
  if (settings.falseColorFromPreset) {
    setFalseColorMap(falseColorPreset(settings.falseColorPresetIndex).stops);
    return;
  }
  const bool hasFile = settings.falseColorMapPath && !settings.falseColorMapPath->empty();
  if (hasFile && applyColormapFile(*settings.falseColorMapPath)) return;
  // Without a usable file the picture still needs a map: the first one is the default.
  if (current_.value().empty()) setFalseColorMap(defaultFalseColorStops());
}

bool FalseColorControl::applyColormapFile(const std::string& path) {
  auto stops = loadColormapJson(path);
  if (!stops) return false;
  setFalseColorMap(std::move(*stops));
  return true;
}

bool FalseColorControl::setFalseColorMap(std::vector<FalseColorStop> stops) {
  // Room for at least one stop is allocated, so an empty map still has a buffer behind it.
  NativeBuffer buffer =
      NativeBuffer::allocateZeroed(std::max<std::size_t>(1, stops.size()) * sizeof(FalseColorStop));
  if (!stops.empty())
    std::memcpy(buffer.data(), stops.data(), stops.size() * sizeof(FalseColorStop));
  // Views the buffer, not the vector: the buffer is what the renderer service goes on holding,
  // while the vector is moved into current_.
  const std::span<const FalseColorStop> held(reinterpret_cast<const FalseColorStop*>(buffer.data()),
                                             stops.size());
  bool ok = true;
  // Each instance is tried on its own, so an error code or exception from the first does not keep
  // the map from the second.
  for (RendererInstance instance : {RendererInstance::live, RendererInstance::reference}) {
    try {
      const nrv_rocl_result_e result = renderer_.library().setFalseColorMap(instance, held);
      if (result != nrv_rocl_res_ok) {
        logError("Error when setting the FalseColorMap: " + rendererResultText(result));
        ok = false;
      }
    } catch (const std::exception& e) {
      logError("Error when setting the FalseColorMap: " + std::string(e.what()));
      ok = false;
    }
  }
  // Given up only after both calls, since held points into this buffer.
  renderer_.holdColorMap(std::move(buffer));
  current_.set(std::move(stops));
  if (ok) core::logService().logInfo("Updated the FalseColorMap.", core::LogServices::gfx);
  // Sent even when an upload failed, and after current_ is set, so listeners find the new map
  // there.
  core::broadcastEvent(displaySettingsChanged_);  // the reference renders again
  return ok;
}

}  // namespace nrv::imaging
