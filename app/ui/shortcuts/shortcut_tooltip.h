#pragma once
// The tooltip of buttons that have a shortcut: white bold text on a dark, slightly transparent
// box, shown below the pointer once it has rested on the button for the owner's wait. The text
// is plain text (a label may carry a source name).
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;

namespace nrv::ui {

class ShortcutTooltip : public QObject {
  Q_OBJECT

 public:
  // Watches `owner` (which then owns this) and shows after `wait_ms` of hovering.
  ShortcutTooltip(QWidget* owner, int wait_ms);
  ~ShortcutTooltip() override;

  void setText(const QString& text);
  QString text() const { return text_; }
  int wait_ms() const { return wait_ms_; }
  bool isShowing() const;
  // The shown box, or null while hidden.
  QLabel* popup() const { return popup_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show();
  void hide();

  QWidget* owner_;
  int wait_ms_;
  QString text_;
  QTimer* wait_;
  QPointer<QLabel> popup_;
};

}  // namespace nrv::ui
