/*
 * Carries the fullscreen flag to the frame and the window, and carries window state events back
 * into the flag. Both directions end in apply, whose remembered value breaks the circle: a change
 * that comes back as a window event writes the value already applied and goes no further.
 */
#include "ui/main/controllers/fullscreen_controller.h"

#include "ui/main/window/window_content.h"

#include <QEvent>

namespace nrv::ui {

FullscreenController::FullscreenController(const MainScreenContext& context, WindowContent& content,
                                           QObject* parent)
    : QObject(parent),
      context_(context),
      content_(content),
      window_(content.windowOperations().window()) {
  if (window_) {
    window_->installEventFilter(this);
  }
  subscription_ =
      context_.state.uiState.subscribe([this](const core::UIState& ui) { apply(ui.isFullscreen); });
  apply(context_.state.uiState.value().isFullscreen);
}

FullscreenController::~FullscreenController() {
  // The pointer clears itself when the window is destroyed first, so the filter is removed only
  // from a living window.
  if (window_) {
    window_->removeEventFilter(this);
  }
}

void FullscreenController::toggleFullscreen() {
  context_.state.uiState.update([](core::UIState next) {
    next.isFullscreen = !next.isFullscreen;
    return next;
  });
}

void FullscreenController::apply(bool fullscreen) {
  // Empty until the first call, so even an initial false reaches the window.
  if (applied_ == fullscreen) {
    return;
  }
  applied_ = fullscreen;
  content_.setFullscreen(fullscreen);
  content_.windowOperations().setFullscreen(fullscreen);
}

bool FullscreenController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::WindowStateChange) {
    // This event also comes for minimising and maximising, so the window is asked for its real
    // state.
    const bool windowFullscreen = window_->isFullScreen();
    context_.state.uiState.update([windowFullscreen](core::UIState next) {
      next.isFullscreen = windowFullscreen;
      return next;
    });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace nrv::ui
