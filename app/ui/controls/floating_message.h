#pragma once
// A message that floats at the bottom of its host for 5 seconds: 400 pixels wide, on a
// coloured background, with an optional action button and a white close icon. The whole text
// shows: the message grows to the wrapped text's height, and a long path wraps at its
// separators. A newer message replaces the one shown.
#include <QColor>
#include <QFrame>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace nrv::ui {

class FloatingMessage : public QFrame {
  Q_OBJECT

 public:
  static constexpr int width_px = 400;
  static constexpr int shown_ms = 5000;

  struct Action {
    QString text;
    QColor background;
    std::function<void()> run;  // after the message has hidden itself
  };

  // Floats over `host`, which owns it.
  explicit FloatingMessage(QWidget* host);

  void showMessage(const QString& text, const QColor& background,
                   std::optional<Action> action = std::nullopt);
  void dismiss();
  bool isShowing() const { return !isHidden(); }
  QString text() const { return text_; }  // as given
  QColor background() const { return background_; }
  QPushButton* actionButton() const { return actionButton_; }
  QToolButton* closeButton() const { return close_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  QString text_;
  QLabel* label_;
  QPushButton* actionButton_;
  QToolButton* close_;
  QTimer* timeout_;
  QColor background_;
  std::function<void()> action_;
};

}  // namespace nrv::ui
