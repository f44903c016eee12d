#pragma once
// Keeps the square scope column in step with the settings, the source's frame size, the UI
// state, the view options and the markers, and turns its controls into settings changes: the
// kind selector and the vectorscope's options pop-up.
#include "ui/scopes/model/scope_panel_models.h"

#include "core/state/state_holders.h"

#include "ui/scopes/controllers/followed_popup.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace nrv::ui {

class AnchoredPopup;
class ScopeSettingsActions;
class SquareScopeColumn;

class SquareScopeController : public QObject {
  Q_OBJECT

 public:
  SquareScopeController(core::StateHolders& state, ScopeSettingsActions& actions,
                        SquareScopeColumn& column, QObject* parent = nullptr);
  AnchoredPopup* openPopup() const { return popup_.current(); }
  SquareScopeModel model() const;

 private:
  void showAll();
  void openOptions(QWidget& anchor);

  core::StateHolders& state_;
  ScopeSettingsActions& actions_;
  QPointer<SquareScopeColumn> column_;
  FollowedPopup popup_;
  std::vector<core::Subscription> subscriptions_;
};

}  // namespace nrv::ui
