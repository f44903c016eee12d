#pragma once
// The one options pop-up a controller has open: it shows the settings while it is open (the
// values change under it as the user toggles them) and stops following them when it closes.
#include "core/observable/subscription.h"
#include "core/settings/app_settings.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace nrv::core {
class SettingsService;
}

namespace nrv::ui {

class AnchoredPopup;

class FollowedPopup : public QObject {
  Q_OBJECT

 public:
  explicit FollowedPopup(QObject* parent = nullptr);
  ~FollowedPopup() override;

  // Closes the pop-up open now, opens `content` at `anchor` and calls `show` with the present
  // settings and every later change while it is open.
  void open(QWidget& anchor, QWidget* content, core::SettingsService& settings,
            std::function<void(const core::AppSettings&)> show);
  void close();
  // The pop-up open now; none once it has been dismissed.
  AnchoredPopup* current() const;

 private:
  void forget();

  QPointer<AnchoredPopup> popup_;
  core::Subscription following_;
};

}  // namespace nrv::ui
