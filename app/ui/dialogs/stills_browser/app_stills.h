// The application's stills, put together by the program: the stills of the user's stills
// folder, the reference still and its renders, the capture from the running source, and the
// browser in the main screen. Make it before the main window and keep it until the window is
// gone: the browser, which the window owns, uses it.
#pragma once

#include <filesystem>
#include <memory>

#include "imaging/stills/reference_capture.h"

namespace nrv::core {
struct StateHolders;
class AppEvent;
}  // namespace nrv::core
namespace nrv::input {
class SourceSwitcher;
}
namespace nrv::imaging {
class ReferenceOverlayWorker;
class TextureInterface;
class ReferenceStill;
class StillsLibrary;
}  // namespace nrv::imaging

namespace nrv::ui {

class MainScreen;
class StillsBrowser;

struct AppStillsContext {
  std::filesystem::path root;       // the stills folder under the documents folder
  std::filesystem::path libraries;  // the renderer library's folder
  core::StateHolders& state;
  imaging::TextureInterface& textures;  // shows the reference still's renders
  core::AppEvent& displaySettingsChanged;
  imaging::FrameRequest requestFrame;  // one frame of the running source
};

// The application's own: the user's stills folder, the program's bin folder, the state and
// texture channel given, the application's display-settings event, and the single frame of the
// source that sources selected.
AppStillsContext applicationStillsContext(core::StateHolders& state,
                                          imaging::TextureInterface& textures,
                                          input::SourceSwitcher& sources);

class AppStills {
 public:
  explicit AppStills(AppStillsContext context);
  ~AppStills();
  AppStills(const AppStills&) = delete;
  AppStills& operator=(const AppStills&) = delete;

  // Puts the browser into the screen's picture column; the screen's widgets own it.
  StillsBrowser* installBrowser(MainScreen& screen);
  // "Save Reference Frame" and its key.
  void captureStill() { capture_->captureReferenceFrame(); }

  imaging::StillsLibrary& stills() const { return *stills_; }
  imaging::ReferenceStill& reference() const { return *reference_; }
  imaging::ReferenceCapture& capture() const { return *capture_; }

 private:
  core::StateHolders& state_;
  std::unique_ptr<imaging::StillsLibrary> stills_;
  std::unique_ptr<imaging::ReferenceOverlayWorker> overlayWorker_;
  std::unique_ptr<imaging::ReferenceStill> reference_;
  std::unique_ptr<imaging::ReferenceCapture> capture_;
};

}  // namespace nrv::ui
