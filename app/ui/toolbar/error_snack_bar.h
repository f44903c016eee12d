#pragma once
// The notice of a logged error: a red bar, 400 pixels wide, floating at the bottom of its host
// for 5 seconds, with the message, an "Open Logs" action and a close icon. A newer error replaces
// the one shown (every error stays in the log).
#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace nrv::ui {

class ToolbarButton;

inline constexpr int kSnackBarWidth_px = 400;
inline constexpr int kSnackBarShown_ms = 5000;

class ErrorSnackBar : public QFrame {
  Q_OBJECT

 public:
  // Floats over `host`, which owns it.
  explicit ErrorSnackBar(QWidget* host);

  // What "Open Logs" does after the bar has hidden itself.
  void setOpenLogsAction(std::function<void()> action) { openLogs_ = std::move(action); }

  // The whole message is shown: the bar grows to the wrapped text's height, and a long path
  // wraps at its separators.
  void showMessage(const QString& message);
  void dismiss();
  bool isShowing() const { return !isHidden(); }
  QString message() const;
  QPushButton* openLogsButton() const { return openLogs_button_; }
  ToolbarButton* closeButton() const { return close_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  QString messageText_;  // as given; the label shows it with break chances after separators
  QLabel* message_;
  QPushButton* openLogs_button_;
  ToolbarButton* close_;
  QTimer* timeout_;
  std::function<void()> openLogs_;
};

}  // namespace nrv::ui
