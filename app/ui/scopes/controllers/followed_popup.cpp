#include "ui/scopes/controllers/followed_popup.h"

#include "ui/controls/guarded_call.h"
#include "ui/scopes/widgets/anchored_popup.h"

#include "core/settings/settings_service.h"

namespace nrv::ui {

FollowedPopup::FollowedPopup(QObject* parent) : QObject(parent) {}

FollowedPopup::~FollowedPopup() { close(); }

void FollowedPopup::open(QWidget& anchor, QWidget* content, core::SettingsService& settings,
                         std::function<void(const core::AppSettings&)> show) {
  close();
  show(settings.value());
  popup_ = AnchoredPopup::open(anchor, content);
  following_ = settings.subscribe([show = std::move(show)](const core::AppSettings& next) {
    callGuarded("an options pop-up", show, next);
  });
  // Also when the window takes the pop-up down with it: `show` may point into the content.
  connect(popup_, &AnchoredPopup::dismissed, this, &FollowedPopup::forget);
  connect(popup_, &QObject::destroyed, this, &FollowedPopup::forget);
}

AnchoredPopup* FollowedPopup::current() const { return popup_; }

void FollowedPopup::forget() {
  following_.cancel();
  if (popup_) {
    disconnect(popup_, nullptr, this, nullptr);  // its later destruction concerns no other pop-up
  }
  popup_ = nullptr;
}

void FollowedPopup::close() {
  if (AnchoredPopup* open = popup_) {
    open->dismiss();
  }
  forget();
}

}  // namespace nrv::ui
