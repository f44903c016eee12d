#pragma once
// One waveform panel of the main screen: a header with the kind selector and the options button
// over the scope area. The panel is laid out as 600 x 306 logical units and scaled, keeping that
// aspect, to fit its slot. It keeps no state: it shows the model it is given and reports the
// user's choices.
#include "ui/scopes/model/scope_panel_models.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace nrv::imaging {
class TextureRegistry;
}

namespace nrv::ui {

class ScopeHeader;
class ScopeKindSelector;
class ScopeOptionsButton;
class WaveformScopeView;

class WaveformPanel : public QWidget {
  Q_OBJECT

 public:
  WaveformPanel(int panelIndex, imaging::TextureRegistry& registry, QWidget* parent = nullptr);

  int panelIndex() const { return panelIndex_; }
  void setModel(const WaveformPanelModel& model);
  const WaveformPanelModel& model() const;

  // Called with the kind the user chose (none for an empty choice).
  void setOnKindChosen(std::function<void(std::optional<core::ScopeTypes>)> handler) {
    onKindChosen_ = std::move(handler);
  }
  // Called with the options button, the pop-up's anchor.
  void setOnOptionsPressed(std::function<void(QWidget& anchor)> handler) {
    onOptionsPressed_ = std::move(handler);
  }

  ScopeKindSelector* selector() const { return selector_; }
  ScopeOptionsButton* optionsButton() const { return optionsButton_; }
  WaveformScopeView* scopeView() const { return scopeView_; }
  // Logical panel units (600 x 306) to panel pixels.
  QTransform panelTransform() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeChildren();

  int panelIndex_;
  ScopeOptionsButton* optionsButton_;
  ScopeHeader* header_;
  ScopeKindSelector* selector_;
  WaveformScopeView* scopeView_;
  std::function<void(std::optional<core::ScopeTypes>)> onKindChosen_;
  std::function<void(QWidget&)> onOptionsPressed_;
};

}  // namespace nrv::ui
