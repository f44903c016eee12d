#pragma once
// Keeps the toolbar in step with the application: rebuilds its model on every change of the
// state it reads and of the log's unseen-error count, runs the action of each pressed button,
// and shows the snack bar for each logged error.
#include "ui/toolbar/toolbar_model.h"

#include "core/events/event_bus.h"
#include "core/observable/subscription.h"

#include <QObject>

#include <vector>

namespace nrv::core {
class LogService;
struct StateHolders;
}  // namespace nrv::core

namespace nrv::ui {

class ErrorSnackBar;
class Toolbar;
class ToolbarActions;

class ToolbarController : public QObject {
  Q_OBJECT

 public:
  ToolbarController(core::StateHolders& state, core::LogService& log, ToolbarActions& actions,
                    Toolbar& toolbar, ErrorSnackBar& snackBar, QObject* parent = nullptr);
  ~ToolbarController() override;
  ToolbarController(const ToolbarController&) = delete;
  ToolbarController& operator=(const ToolbarController&) = delete;

  ToolbarInputs inputs() const;
  void rebuild();

 private:
  void press(ToolbarButtonId id);
  void subscribeToEvents();

  core::StateHolders& state_;
  core::LogService& log_;
  ToolbarActions& actions_;
  Toolbar& toolbar_;
  ErrorSnackBar& snackBar_;
  std::vector<core::Subscription> subscriptions_;
  std::vector<std::pair<core::AppEvent*, core::EventHandler>> eventHandlers_;
};

}  // namespace nrv::ui
