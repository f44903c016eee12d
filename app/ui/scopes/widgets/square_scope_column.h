#pragma once
// The square scope column: a header with the kind selector (and, for the vectorscope only, the
// options button at its right end) above a square area that shows the vectorscope, the
// chromaticity diagram or the double diamond. It shows the model it is given and reports the
// user's choices.
#include "ui/scopes/model/scope_panel_models.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nrv::imaging {
class TextureRegistry;
}

namespace nrv::ui {

class AnimatedReveal;
class ChromaticityView;
class CrossFadeStack;
class DiamondPanel;
class ScopeHeader;
class ScopeKindSelector;
class ScopeOptionsButton;
class VectorscopePanel;

inline constexpr int kSquareHeaderHeight = 30;
inline constexpr int kSquareOptionsButtonSide = 25;

class SquareScopeColumn : public QWidget {
  Q_OBJECT

 public:
  explicit SquareScopeColumn(imaging::TextureRegistry& registry, QWidget* parent = nullptr);

  void setModel(const SquareScopeModel& model);
  const SquareScopeModel& model() const { return model_; }

  void setOnKindChosen(std::function<void(std::optional<core::SquareScopeTypes>)> handler) {
    onKindChosen_ = std::move(handler);
  }
  void setOnOptionsPressed(std::function<void(QWidget& anchor)> handler) {
    onOptionsPressed_ = std::move(handler);
  }

  ScopeKindSelector* selector() const { return selector_; }
  ScopeOptionsButton* optionsButton() const { return optionsButton_; }
  AnimatedReveal* optionsReveal() const { return optionsReveal_; }
  VectorscopePanel* vectorscope() const { return vectorscope_; }
  ChromaticityView* chromaticity() const { return chromaticity_; }
  DiamondPanel* diamond() const { return diamond_; }
  // The page shown now.
  QWidget* currentPage() const;
  // The room below the header; each page fits its square content into it, centred.
  QRect squareArea() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ScopeOptionsButton* optionsButton_;
  AnimatedReveal* optionsReveal_;
  ScopeHeader* header_;
  ScopeKindSelector* selector_;
  CrossFadeStack* pages_;
  VectorscopePanel* vectorscope_;
  ChromaticityView* chromaticity_;
  DiamondPanel* diamond_;
  QLabel* chromaticityLabel_;  // owned by the chromaticity view
  SquareScopeModel model_;
  bool modelShown_ = false;
  std::function<void(std::optional<core::SquareScopeTypes>)> onKindChosen_;
  std::function<void(QWidget&)> onOptionsPressed_;
};

}  // namespace nrv::ui
