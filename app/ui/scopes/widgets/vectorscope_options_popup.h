#pragma once
// The vectorscope's options: coloured target boxes, the zoom of the scope picture (0.5 to 5 in
// steps of 0.25, double click for 1.0) and the SMPTE I/Q boxes.
#include "ui/scopes/model/scope_panel_models.h"
#include "ui/scopes/widgets/popup_surface.h"

#include <functional>
#include <optional>

namespace nrv::ui {

class CheckTile;
class ValueSlider;

inline constexpr int kVectorscopePopupWidth = 255;

struct VectorscopeOptionsValues {
  bool colouredBoxes = true;
  double scale = kVectorscopeDefaultScale;
  bool showSmpteBoxes = true;

  friend bool operator==(const VectorscopeOptionsValues&,
                         const VectorscopeOptionsValues&) = default;
};

class VectorscopeOptionsPopup : public PopupSurface {
  Q_OBJECT

 public:
  explicit VectorscopeOptionsPopup(QWidget* parent = nullptr);

  void setValues(const VectorscopeOptionsValues& values);

  void setOnColouredBoxesChanged(std::function<void(std::optional<bool>)> handler);
  void setOnShowSmpteBoxesChanged(std::function<void(std::optional<bool>)> handler);
  // While dragging and on the reset gesture (with the default scale).
  void setOnScaleChanged(std::function<void(double)> handler);

  CheckTile* colouredBoxesTile() const { return colouredBoxes_; }
  CheckTile* smpteBoxesTile() const { return smpteBoxes_; }
  ValueSlider* scaleSlider() const { return scale_; }

 private:
  CheckTile* colouredBoxes_;
  ValueSlider* scale_;
  CheckTile* smpteBoxes_;
};

}  // namespace nrv::ui
