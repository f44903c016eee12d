#pragma once
// Keeps the title bar's status text up to date with the source, its statistics and the
// application phase.
#include "ui/main/controllers/main_screen_context.h"

#include <vector>

namespace nrv::ui {

class TitleBar;

class TitleBarController {
 public:
  TitleBarController(const MainScreenContext& context, TitleBar& titleBar);

 private:
  void showPhase();
  void showStatus();

  const MainScreenContext context_;
  TitleBar& titleBar_;
  std::vector<core::Subscription> subscriptions_;
};

}  // namespace nrv::ui
