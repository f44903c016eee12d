#pragma once
// The version line beside the title: "Version: 2.1.1-beta", dimmed, and, once the update check
// has found a newer release, a link "Update Available! - <version>" that opens the product's
// page in the default browser.
#include <QWidget>

#include <functional>

#include "core/observable/observable.h"
#include "core/observable/subscription.h"
#include "core/update/update_check.h"

class QLabel;
class QPushButton;

namespace nrv::ui {

class VersionLine : public QWidget {
  Q_OBJECT

 public:
  // `openPage` runs when the link is pressed.
  VersionLine(const core::Observable<core::UpdateState>& updates, std::function<void()> openPage,
              QWidget* parent = nullptr);

  QLabel* versionText() const { return version_; }
  QPushButton* updateLink() const { return link_; }

 private:
  void show(const core::UpdateState& state);

  QLabel* version_;
  QPushButton* link_;
  std::function<void()> openPage_;
  core::Subscription subscription_;
};

// The link's text for a version the service named: plain text, at most 40 characters.
QString updateLinkText(const std::string& version);

}  // namespace nrv::ui
