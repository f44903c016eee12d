/*
 * Ties the toolbar to the application in both directions. Going out, a change in one of five state
 * holders or in the log's error count leads to rebuild, which gathers fresh inputs, turns them
 * into a model and applies it whole. Coming in, a pressed button's id reaches press, which calls
 * the matching action; an action that changes one of those holders thereby brings about the next
 * rebuild.
 */
#include "ui/toolbar/toolbar_controller.h"

#include "ui/controls/guarded_call.h"
#include "ui/toolbar/error_snack_bar.h"
#include "ui/toolbar/toolbar.h"
#include "ui/toolbar/toolbar_actions.h"

#include "core/log/log_service.h"
#include "core/state/state_holders.h"
#include "core/state/ui_state_operations.h"

namespace nrv::ui {

ToolbarController::ToolbarController(core::StateHolders& state, core::LogService& log,
                                     ToolbarActions& actions, Toolbar& toolbar,
                                     ErrorSnackBar& snackBar, QObject* parent)
    : QObject(parent),
      state_(state),
      log_(log),
      actions_(actions),
      toolbar_(toolbar),
      snackBar_(snackBar) {
  const auto rebuildOnChange = [this](const auto&) { rebuild(); };
  subscriptions_.push_back(state_.uiState.subscribe(rebuildOnChange));
  subscriptions_.push_back(state_.settings.subscribe(rebuildOnChange));
  subscriptions_.push_back(state_.viewOptions.subscribe(rebuildOnChange));
  subscriptions_.push_back(state_.mask.subscribe(rebuildOnChange));
  subscriptions_.push_back(state_.frameCaptureInProgress.subscribe(rebuildOnChange));
  subscribeToEvents();
  connect(&toolbar_, &Toolbar::pressed, this, &ToolbarController::press);
  snackBar_.setOpenLogsAction([this] { core::toggleLogs(state_.uiState, log_, true); });
  // Fills the toolbar from the current state, so it does not have to wait for the first change.
  rebuild();
}

// The log handlers capture this object, so they come off the events here; the log service must
// still be alive.
ToolbarController::~ToolbarController() {
  for (auto& [event, handler] : eventHandlers_) {
    core::unsubscribeEvent(*event, handler);
  }
}

// The count grows with each error or fatal entry (every entry is announced as added, fatal ones
// by nothing else) and drops to zero once the logs are viewed: the log service resets it in its
// own logs-viewed handler, which was added before this one.
void ToolbarController::subscribeToEvents() {
  // Keeps each event together with its handler, because the destructor needs the same pair to
  // unsubscribe.
  const auto add = [this](core::AppEvent& event, core::EventHandler handler) {
    core::subscribeEvent(event, handler);
    eventHandlers_.emplace_back(&event, std::move(handler));
  };
  add(log_.logAddedEvent(), core::makeEventHandler([this](const core::AppEventArgs&) {
        // Entries that leave the count alone skip the rebuild: with 2 on the badge, an entry that
        // keeps it at 2 changes nothing, while an error makes it 3 and rebuilds.
        if (log_.unseenErrorCount() != toolbar_.model().logsBadgeCount) {
          rebuild();
        }
      }));
  add(log_.logsViewedEvent(),
      core::makeEventHandler([this](const core::AppEventArgs&) { rebuild(); }));
  add(log_.errorMessageEvent(), core::makeTypedEventHandler<core::MessageEventArgs>(
                                    [this](const core::MessageEventArgs& args) {
                                      snackBar_.showMessage(QString::fromStdString(args.message));
                                    }));
}

ToolbarInputs ToolbarController::inputs() const {
  ToolbarInputs in;
  in.ui = state_.uiState.value();
  in.settings = state_.settings.value();
  in.view = state_.viewOptions.value();
  in.mask = state_.mask.value();
  in.savingReferenceFrame = state_.frameCaptureInProgress.value();
  in.canSaveReferenceFrame = actions_.canCaptureStill();
  in.unseenErrors = log_.unseenErrorCount();
  return in;
}

void ToolbarController::rebuild() { toolbar_.apply(buildToolbar(inputs())); }

// Two ids are taken before the lookup: resetMask has no intent, and selectSource maps to the
// toggle, which would close an open dialog. The id none has no intent either and does nothing.
void ToolbarController::press(ToolbarButtonId id) {
  callGuarded("a toolbar button", std::function<void()>([this, id] {
                if (id == ToolbarButtonId::resetMask) {
                  actions_.resetMask();
                } else if (id == ToolbarButtonId::selectSource) {
                  actions_.openSourceDialog();
                } else if (const auto intent = intentOf(id)) {
                  actions_.run(*intent);
                }
              }));
}

}  // namespace nrv::ui
