#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/events/event_bus.h"
#include "core/observable/observable.h"
#include "core/settings/settings_service.h"
#include "imaging/renderer/renderer_service.h"

// Keeps the renderer's 3D LUT, its switch and its intensity what the settings say, from
// start-up on: a change of lutPath, lutEnabled or lutIntensity (menu, L key) reaches both
// renderer instances. UI thread only.
namespace nrv::imaging {

class LutControl {
 public:
  // displaySettingsChanged: broadcast after each change the renderer took.
  LutControl(RendererService& renderer, core::SettingsService& settings,
             core::AppEvent& displaySettingsChanged);

  // Pushes the saved LUT, switch and intensity and then follows the settings.
  void start();

  // Reads, checks and uploads the LUT at path and stores it as lutPath. A file that cannot be
  // used is logged, clears lutPath and leaves the renderer's previous LUT; false then, and
  // when a renderer call failed.
  bool loadLutFile(const std::string& path);
  // Each false when a renderer call failed (logged as such).
  bool setEnabled(bool enabled);
  bool setIntensity(double intensity);

 private:
  void follow(const core::AppSettings& settings);
  bool uploadToBoth(std::vector<float> table, std::uint32_t edge);

  RendererService& renderer_;
  core::SettingsService& settings_;
  core::AppEvent& displaySettingsChanged_;
  std::optional<std::string> loadedPath_;
  std::optional<bool> enabled_;
  std::optional<double> intensity_;
  core::Subscription watch_;
};

// The ".cube" files under folder (recursively; the extension compared exactly), sorted by
// file name without extension in upper case.
std::vector<std::filesystem::path> listLutFiles(const std::filesystem::path& folder);

}  // namespace nrv::imaging
