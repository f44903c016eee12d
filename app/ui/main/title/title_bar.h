#pragma once
// The window's own title bar, 32 pixels high: the logo, the title area (title and, while the
// application runs, the status text), the update notice, the help button and the window buttons.
#include "ui/main/title/status_text_format.h"

#include <QWidget>

class QHBoxLayout;

namespace nrv::ui {

class TitleArea;
class WindowButton;
class WindowOperations;

inline constexpr int kTitleBarHeight = 32;

class TitleBar : public QWidget {
  Q_OBJECT

 public:
  explicit TitleBar(WindowOperations& window, QWidget* parent = nullptr);

  // The status text and the help button show only while the application runs.
  void setRunning(bool running);
  // In fullscreen the minimize and maximize buttons go and the title area stops moving the window.
  void setFullscreen(bool fullscreen);
  void setStatus(const QString& sourceLabel, const QString& statistics, double processingRatio);

  // Pieces other parts of the screen provide. The bar takes ownership.
  void setHelpButton(QWidget* button);
  void setUpdateNotice(QWidget* notice);

  TitleArea* titleArea() const { return titleArea_; }
  WindowButton* minimizeButton() const { return minimize_; }
  WindowButton* maximizeButton() const { return maximize_; }
  WindowButton* closeButton() const { return close_; }
  QWidget* helpButton() const { return help_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onMaximizeRestore();
  void applyStatusVisibility();
  static QWidget* replaceSlot(QHBoxLayout* layout, int index, QWidget* old, QWidget* replacement);

  WindowOperations& window_;
  QHBoxLayout* layout_;
  TitleArea* titleArea_;
  QWidget* updateNotice_;
  QWidget* help_;
  WindowButton* minimize_;
  WindowButton* maximize_;
  WindowButton* close_;
  bool helpProvided_ = false;
  bool running_ = false;
  bool fullscreen_ = false;
};

}  // namespace nrv::ui
