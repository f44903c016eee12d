#pragma once
// What the toolbar's buttons and the keyboard shortcuts do. Every change is a copy-and-replace
// update of one state holder; the mask, zebra and peaking changes also reach the capture
// workers, and the changes that alter the rendered picture announce it. The actions that open
// dialogs or save a still are handed in by whoever owns those.
#include "input/sources/capture_messages.h"
#include "ui/shortcuts/shortcut_table.h"

#include "core/state/ui_state.h"

#include <functional>

namespace nrv::core {
class LogService;
struct StateHolders;
}  // namespace nrv::core
namespace nrv::imaging {
class TextureRegistry;
}

namespace nrv::ui {

// Hands one control message to every capture worker that runs.
using CaptureControlSender = std::function<void(const input::CaptureControl& message)>;

struct ToolbarCollaborators {
  std::function<void()> openSourceDialog;    // the button: opens unless open
  std::function<void()> toggleSourceDialog;  // the key: opens, or closes the open one
  std::function<void()> toggleShortcutOverview;
  std::function<void()> toggleFullscreen;
  std::function<void()> captureStill;         // none until the stills can be saved
  CaptureControlSender sendToCaptureWorkers;  // none until the capture side takes messages
};

class ToolbarActions {
 public:
  ToolbarActions(core::StateHolders& state, imaging::TextureRegistry& textures,
                 core::LogService& log, ToolbarCollaborators collaborators);

  // Runs the action of a shortcut's intent; the do-nothing intent does nothing.
  void run(ShortcutIntent intent);
  // "Select Source" opens the selector but never closes it (the S key toggles).
  void openSourceDialog();
  void resetMask();
  // The mask editor's drag step: stores the rectangle and sends it, with the active flag.
  void moveMask(const core::RectF& rect);
  bool canCaptureStill() const { return static_cast<bool>(collaborators_.captureStill); }

  void sendMaskToCaptureWorkers(const core::RectF& rect, bool active);
  void sendZebraToCaptureWorkers(bool enabled, double threshold);

 private:
  void flipUiFlag(bool core::UIState::*flag);
  void toggleSplitDirection();
  void flipOverlaySide();
  void disableOverlay();
  void toggleRectangleMask();
  void toggleZebra();
  void toggleLut();
  void toggleFocusPeaking();
  void sendToCaptureWorkers(const input::CaptureControl& message);
  void announceRenderChange();

  core::StateHolders& state_;
  imaging::TextureRegistry& textures_;
  core::LogService& log_;
  ToolbarCollaborators collaborators_;
};

}  // namespace nrv::ui
