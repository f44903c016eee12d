/*
 * Builds the objects behind the stills feature and ties them to the application.
 * `applicationStillsContext` gathers the folders, state and frame source; the `AppStills`
 * constructor turns these into library, overlay worker, reference and capture; `installBrowser`
 * then puts a browser over them into the main screen. Later objects refer to earlier ones, which
 * fixes the order of both construction and destruction.
 */
#include "ui/dialogs/stills_browser/app_stills.h"

#include "ui/dialogs/stills_browser/stills_browser.h"
#include "ui/main/layout/picture_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/main_screen.h"

#include "core/events/event_bus.h"
#include "core/folders/user_folders.h"
#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "imaging/renderer/reference_overlay_worker.h"
#include "imaging/stills/reference_still.h"
#include "imaging/stills/stills_library.h"
#include "input/sources/source_control.h"
#include "native/native_library.h"

namespace nrv::ui {

AppStillsContext applicationStillsContext(core::StateHolders& state,
                                          imaging::TextureInterface& textures,
                                          input::SourceSwitcher& sources) {
  // Without a documents folder the stills have no root: the browser says so, nothing is saved.
  std::filesystem::path root;
  // A failed folder lookup is logged and leaves `root` empty; other exceptions pass to the caller.
  try {
    root = core::stillsFolder();
  } catch (const core::FolderLookupError& error) {
    core::logService().logError("No folder for the stills", core::LogServices::main,
                                core::LoggedError(error));
  }
  return AppStillsContext{
      root,
      native::programLibraryFolder(),
      state,
      textures,
      state.displaySettingsChanged,
      [&sources](std::function<void(std::optional<imaging::ReferenceFrame>)> done) {
        // The switcher is captured by reference, so it must outlive every use of this request.
        sources.requestSingleFrame(std::move(done));
      }};
}

// Members are initialised in the order the class declares them, so `*overlayWorker_` and
// `*stills_` already exist where the reference and the capture take them.
AppStills::AppStills(AppStillsContext context)
    : state_(context.state),
      stills_(std::make_unique<imaging::StillsLibrary>(
          imaging::StillsLibrary::Options{context.root, context.libraries})),
      overlayWorker_(
          std::make_unique<imaging::ReferenceOverlayWorker>(context.textures, context.libraries)),
      reference_(std::make_unique<imaging::ReferenceStill>(context.state, *overlayWorker_,
                                                           context.displaySettingsChanged)),
      capture_(std::make_unique<imaging::ReferenceCapture>(
          context.state.frameCaptureInProgress, std::move(context.requestFrame), *stills_)) {}

// The capture and the reference go before the workers they use.
AppStills::~AppStills() {
  capture_.reset();
  reference_.reset();
  overlayWorker_.reset();
  stills_.reset();
}

StillsBrowser* AppStills::installBrowser(MainScreen& screen) {
  // The browser keeps working on this object's library and reference.
  auto* browser = new StillsBrowser(*stills_, *reference_, state_);
  screen.workingLayout()->pictureColumn()->setFrameBrowser(browser);
  return browser;
}

}  // namespace nrv::ui
