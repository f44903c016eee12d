#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/event_bus.h"
#include "core/observable/observable.h"
#include "core/settings/settings_service.h"
#include "imaging/lut/false_color_maps.h"
#include "imaging/renderer/renderer_service.h"

// Keeps the renderer's false-colour map the one the settings choose (a preset or a colormap
// file) from start-up on. UI thread only.
namespace nrv::imaging {

class FalseColorControl {
 public:
  // displaySettingsChanged: broadcast after each change the renderer took.
  FalseColorControl(RendererService& renderer, core::SettingsService& settings,
                    core::AppEvent& displaySettingsChanged);

  // Uploads the chosen map and from then on uploads it again whenever the choice changes.
  void start();

  // Hands the stops to both renderer instances and makes them the current map. False when a
  // renderer call failed (logged); the map is current all the same, as the next frame of an
  // instance that took it shows it.
  bool setFalseColorMap(std::vector<FalseColorStop> stops);

  // Reads a colormap file and makes it the current map; a file that cannot be read leaves
  // the current map and the renderer as they are and gives false.
  bool applyColormapFile(const std::string& path);

  // The map last handed to the renderer (empty before start).
  const core::Observable<std::vector<FalseColorStop>>& currentMap() const { return current_; }

 private:
  using Choice = std::tuple<bool, int, std::optional<std::string>>;
  void applyChoice(const core::AppSettings& settings);

  RendererService& renderer_;
  core::SettingsService& settings_;
  core::AppEvent& displaySettingsChanged_;
  core::Observable<std::vector<FalseColorStop>> current_;
  std::optional<Choice> applied_;
  core::Subscription watch_;
};

// The colormap file at path as stops, with its log lines; none when it cannot be read.
std::optional<std::vector<FalseColorStop>> loadColormapJson(const std::string& path);

}  // namespace nrv::imaging
