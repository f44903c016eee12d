#pragma once
// Keeps the window, the frame and the UI state's fullscreen flag in step. The flag is the
// record: the window follows every change of it. When the window leaves (or enters) fullscreen
// by itself, for example through a key of the window manager, the flag follows the window, so
// the frame never shows the wrong border and buttons.
#include "ui/main/controllers/main_screen_context.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace nrv::ui {

class WindowContent;

class FullscreenController : public QObject {
  Q_OBJECT

 public:
  FullscreenController(const MainScreenContext& context, WindowContent& content,
                       QObject* parent = nullptr);
  ~FullscreenController() override;

  // The toolbar's and the keyboard's fullscreen action: flips the flag; the window follows.
  void toggleFullscreen();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply(bool fullscreen);

  const MainScreenContext context_;
  WindowContent& content_;
  QPointer<QWidget> window_;
  std::optional<bool> applied_;
  core::Subscription subscription_;
};

}  // namespace nrv::ui
