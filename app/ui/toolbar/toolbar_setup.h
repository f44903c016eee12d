#pragma once
// What the program calls once the main screen is installed: the toolbar, the shortcuts and their
// dialogs on the application's own services — the NDI service's senders, the camera and DeckLink
// services' devices, the source control that opens a choice, and the capture workers that take
// the mask and zebra.
#include <functional>
#include <memory>

namespace nrv::core {
class MainWindow;
struct StateHolders;
}  // namespace nrv::core

namespace nrv::imaging {
class TextureRegistry;
}

namespace nrv::input {
class CameraService;
class CaptureServiceRegistry;
class DeckLinkService;
class NdiService;
class SourceSwitcher;
}  // namespace nrv::input

namespace nrv::ui {

class AppSourceServices;
class MainScreen;
class ToolbarFeature;

// The program's services as the toolbar reaches them: the state and texture slots it shows,
// the source services its source selector lists and opens, and the capture services its
// controls reach.
struct ToolbarSources {
  core::StateHolders& state;
  imaging::TextureRegistry& textures;
  input::NdiService& ndi;
  std::function<input::CameraService&()> camera;      // throws while its library cannot be used
  std::function<input::DeckLinkService&()> deckLink;  // throws while its library cannot be used
  input::SourceSwitcher& switcher;
  input::CaptureServiceRegistry& captures;
};

class AppToolbar {
 public:
  // captureStill: "Save Reference Frame" and its key.
  AppToolbar(MainScreen& screen, core::MainWindow& window, const ToolbarSources& services,
             std::function<void()> captureStill);
  ~AppToolbar();
  AppToolbar(const AppToolbar&) = delete;
  AppToolbar& operator=(const AppToolbar&) = delete;

  ToolbarFeature& feature() const { return *feature_; }
  AppSourceServices& sources() const { return *sources_; }

 private:
  std::unique_ptr<AppSourceServices> sources_;
  std::unique_ptr<ToolbarFeature> feature_;
};

// Keep the result alive as long as the screen, and let it go before the screen.
std::unique_ptr<AppToolbar> installToolbar(MainScreen& screen, core::MainWindow& window,
                                           const ToolbarSources& services,
                                           std::function<void()> captureStill);

}  // namespace nrv::ui
