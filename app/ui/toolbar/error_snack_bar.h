#pragma once
// The notice of a logged error: a red floating message at the bottom of its host for 5 seconds,
// with the message, an "Open Logs" action and a close icon. A newer error replaces the one shown
// (every error stays in the log).
#include "ui/controls/floating_message.h"

#include <functional>

class QPushButton;

namespace nrv::ui {

inline constexpr int kSnackBarWidth_px = FloatingMessage::width_px;
inline constexpr int kSnackBarShown_ms = FloatingMessage::shown_ms;

class ErrorSnackBar : public FloatingMessage {
  Q_OBJECT

 public:
  // Floats over `host`, which owns it.
  explicit ErrorSnackBar(QWidget* host) : FloatingMessage(host) {}

  // What "Open Logs" does after the bar has hidden itself.
  void setOpenLogsAction(std::function<void()> action) { openLogs_ = std::move(action); }

  // The whole message is shown: the bar grows to the wrapped text's height, and a long path
  // wraps at its separators.
  void showMessage(const QString& message);
  QString message() const { return text(); }
  QPushButton* openLogsButton() const { return actionButton(); }

 private:
  std::function<void()> openLogs_;
};

}  // namespace nrv::ui
