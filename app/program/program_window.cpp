/*
 * Puts the main window together on services owned by the caller. The constructor starts the window
 * manager, installs the main screen, then hangs the metadata panel, stills browser, help, toolbar
 * and menus on it, and prepares the window last. Source changes reach the title through a
 * subscription, and user actions reach the devices through callbacks that hold references, so the
 * holders and device services must outlive this object.
 */
#include "program/program_window.h"

#include "core/build_info/build_info.h"
#include "core/state/state_holders.h"
#include "core/window/window_preparation.h"
#include "input/audio/audio_output_service.h"
#include "input/frames/frame_state_update.h"
#include "input/ndi/ndi_service.h"
#include "program/device_services.h"
#include "program/startup_steps.h"
#include "ui/dialogs/information/information_dialogs.h"
#include "ui/dialogs/keyboard_shortcuts/shortcut_overview_opener.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/main/layout/side_panel_column.h"
#include "ui/main/layout/working_layout.h"
#include "ui/main/main_screen_setup.h"
#include "ui/menus/app_menus.h"
#include "ui/metadata/metadata_panel.h"
#include "ui/metadata/source_info_panel.h"
#include "ui/scopes/controllers/scopes_controller.h"
#include "ui/toolbar/toolbar_feature.h"

namespace nrv::program {

// Members are initialised in the order the header declares them, not the order written here. That
// order matters: window_ exists before manager_ takes it, and sourceName_ before sourceLabel_,
// whose callback writes to it.
ProgramWindow::ProgramWindow(QApplication& app, core::LogService& log, core::StateHolders& holders,
                             DeviceServices& devices, input::ApiServer& api,
                             core::ShutdownWork shutdown)
    : stills_(ui::applicationStillsContext(holders, devices.textureChannel(), devices.sources())),
      manager_(window_, log, holders.uiState,
               core::MainWindowManagerOptions{startupSteps(holders, devices, api),
                                              startupUi(holders), std::move(shutdown)}),
      // The title bar names the open source.
      sourceLabel_(
          devices.sources().selected().subscribe([this](const input::SelectedSource& source) {
            // With no source selected the name becomes nullopt rather than an empty string.
            sourceName_.set(source ? std::optional<std::string>(source->name) : std::nullopt);
          })) {
  manager_.initMainWindowManager();
  screen_ = ui::installMainScreen(
      app, window_, holders, devices.textures(), devices.captures(), sourceName_,
      input::rendererPixelColorReader(devices.renderer(), devices.textures()));
  screen_->scopes().followFalseColorMap(devices.falseColor().currentMap());
  // The metadata panel opens with the open source's facts.
  auto* metadata = new ui::MetadataPanel(holders.metadata, devices.sources().selected());
  metadata->sourceInfo()->setContent(
      new ui::SourceInfoPanel(devices.sources().selected(), holders.sourceStats));
  screen_->workingLayout()->sidePanels()->setPanelContent(ui::SidePanel::metadata, metadata);
  stills_.installBrowser(*screen_);
  ui::installHelp(*screen_->titleBar(), window_, ui::InformationContext{core::buildInfo()});
  // The capture callback uses stills_, which is declared first and so destroyed after toolbar_.
  toolbar_ = ui::installToolbar(*screen_, window_, toolbarSourcesOf(devices),
                                [this] { stills_.captureStill(); });
  menus_ = ui::installMenus(*screen_, menuServices(holders, devices), devices.userFiles());
  core::prepareMainWindow(window_);
}

// The callbacks ask devices for a service at each use, not while the menus are being built. The
// shortcut callback likewise reads toolbar_ when called, so it must not run before installToolbar
// has filled that pointer.
ui::SettingsMenuServices ProgramWindow::menuServices(core::StateHolders& holders,
                                                     DeviceServices& devices) {
  return ui::SettingsMenuServices{
      .state = holders,
      .sendToCaptureWorkers =
          [&devices](const input::CaptureControl& message) { devices.sendCaptureControl(message); },
      .selectAudioOutput =
          [&devices](const core::AudioOutputDevice& device) {
            return devices.audio().selectAudioOutput(device);
          },
      .setAudioOutput = [&devices](bool play) { devices.ndi().setAudioPlaying(play); },
      .openShortcutOverview =
          [this] { toolbar_->feature().shortcutOverview().openShortcutOverview(); },
  };
}

}  // namespace nrv::program
