#pragma once
// The scopes of the main screen: puts the three waveform panels and the square scope column into
// the working layout's places, keeps them in step with the application's state through their
// controllers, and gives the false-colour legend its scale.
#include "ui/main/controllers/main_screen_context.h"
#include "ui/scopes/controllers/scope_capture_control.h"

#include "nrv_renderer_opencl.h"

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

namespace nrv::ui {

class FalseColourLegend;
class PictureController;
class PictureView;
class ScopeSettingsActions;
class SquareScopeColumn;
class SquareScopeController;
class WaveformPanel;
class WaveformPanelsController;
class WorkingLayout;

class ScopesController {
 public:
  ScopesController(const MainScreenContext& context, WorkingLayout& layout, PictureView& picture,
                   PictureController& pictureController, ScopeControlSender sender);
  ~ScopesController();
  ScopesController(const ScopesController&) = delete;
  ScopesController& operator=(const ScopesController&) = delete;

  WaveformPanel* waveformPanel(int panelIndex) const;
  SquareScopeColumn* squareScope() const;
  ScopeSettingsActions& actions() const { return *actions_; }
  WaveformPanelsController& waveformPanels() const { return *waveformController_; }
  SquareScopeController& squareScopeController() const { return *squareController_; }

  // The false-colour map the renderer was given, for the legend's colour bands.
  void setFalseColorStops(std::vector<FalseColorStop> stops);
  // The legend shows the map in use and follows each change of it (the holder outlives this).
  void followFalseColorMap(const core::Observable<std::vector<FalseColorStop>>& currentMap);

 private:
  std::unique_ptr<ScopeSettingsActions> actions_;
  // Owned by the layout's places, which may give them up for other content.
  std::array<QPointer<WaveformPanel>, core::waveformPanelCount> waveformPanels_{};
  QPointer<SquareScopeColumn> squareScope_;
  QPointer<FalseColourLegend> legend_;
  std::vector<FalseColorStop> falseColorStops_;
  core::Subscription falseColorMapWatch_;
  std::unique_ptr<WaveformPanelsController> waveformController_;
  std::unique_ptr<SquareScopeController> squareController_;
};

}  // namespace nrv::ui
