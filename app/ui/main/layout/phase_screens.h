#pragma once
// The bodies shown while the application starts and while it shuts down. Both show the status
// text as plain text (it may carry names and messages from outside).
#include <QWidget>

class QLabel;

namespace nrv::ui {

class ProgressLine;

// Start-up: the logo, the status text of the start-up steps and a progress line. An error
// status shows in the error colour, and the progress line stops (nothing is running any more).
class StartupScreen : public QWidget {
  Q_OBJECT

 public:
  explicit StartupScreen(QWidget* parent = nullptr);
  void setStatus(const QString& text, bool isError);

  QLabel* statusLabel() const { return status_; }
  ProgressLine* progressLine() const { return progress_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* logo_;
  QLabel* status_;
  ProgressLine* progress_;
};

// Shutdown: "Shutting down...", the step now running and a progress line a fifth of the width.
class ShutdownScreen : public QWidget {
  Q_OBJECT

 public:
  explicit ShutdownScreen(QWidget* parent = nullptr);
  void setStatus(const QString& text);

  QLabel* headline() const { return headline_; }
  QLabel* statusLabel() const { return status_; }
  ProgressLine* progressLine() const { return progress_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* headline_;
  QLabel* status_;
  ProgressLine* progress_;
};

}  // namespace nrv::ui
