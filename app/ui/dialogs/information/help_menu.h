#pragma once
// The help menu of the title bar: a 210-pixel column of entries on #141414 that scrolls when
// it does not fit. "Changelog" opens the changelog viewer, "Documentation", "Chat Support News"
// and "Homepage" open their web pages, the NDI entry the NDI site, and "About" the About dialog.
#include <QWidget>

#include <functional>
#include <vector>

#include "ui/dialogs/information/external_link.h"

class QAbstractButton;

namespace nrv::ui {

struct HelpMenuActions {
  std::function<void()> openChangelog;
  std::function<void()> openAbout;
  LinkOpener openLink;
};

class HelpMenu : public QWidget {
  Q_OBJECT

 public:
  static constexpr int width_px = 210;

  explicit HelpMenu(HelpMenuActions actions, QWidget* parent = nullptr);

  // The entries, top to bottom.
  const std::vector<QAbstractButton*>& entries() const { return entries_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QAbstractButton*> entries_;
};

}  // namespace nrv::ui
