#pragma once
// The body below the title bar: one page per application phase, switched at once.
#include "core/settings/settings_enums.h"

#include <QWidget>

class QStackedLayout;

namespace nrv::ui {

class ShutdownScreen;
class StartupScreen;

class MainBody : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of `workingLayout`, the page of the main phase.
  explicit MainBody(QWidget* workingLayout, QWidget* parent = nullptr);

  void setAppState(core::AppState state);
  core::AppState appState() const { return state_; }
  // The status text goes to the page that shows it (start-up or shutdown).
  void setStatus(const QString& text, bool isError);

  QWidget* currentPage() const;
  StartupScreen* startupScreen() const { return startup_; }
  QWidget* workingLayout() const { return working_; }
  ShutdownScreen* shutdownScreen() const { return shutdown_; }

 private:
  QStackedLayout* pages_;
  StartupScreen* startup_;
  QWidget* working_;
  ShutdownScreen* shutdown_;
  core::AppState state_ = core::AppState::loading;
};

}  // namespace nrv::ui
