#pragma once
// Shows the body for the application phase with its status text, and opens and closes the
// pieces of the working layout as the UI state and the settings say. When the working layout
// (the scope view) first shows, it gives the mask its starting rectangle.
#include "ui/main/controllers/main_screen_context.h"

#include <vector>

namespace nrv::ui {

class MainBody;
class WorkingLayout;

class BodyController {
 public:
  BodyController(const MainScreenContext& context, MainBody& body, WorkingLayout& layout);

 private:
  void showUiState(const core::UIState& ui);
  void showSettings(const core::AppSettings& settings);
  void applyLogPanel();
  void closePanelOnEscape();
  void startDefaultMaskOnce(const core::UIState& ui);

  const MainScreenContext context_;
  MainBody& body_;
  WorkingLayout& layout_;
  std::vector<core::Subscription> subscriptions_;
  bool defaultMaskScheduled_ = false;
};

}  // namespace nrv::ui
