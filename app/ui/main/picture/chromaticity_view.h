#pragma once
// The chromaticity kind of the square scope: the CIE 1931 texture (and the reference one while
// the overlay is on) on a black square inside the diagram's plot frame, a paint area over it for
// the colour-temperature and hover marks, and a label in the top-right corner. The content is
// laid out in logical units (10 of padding around a 276 x 276 paint area whose plot frame is
// (10, 10) to (266, 266)) and scaled uniformly to fit the view.
#include "ui/controls/texture_slot_watch.h"

#include "core/state/geometry.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace nrv::ui {

inline constexpr double kChromaticityPadding = 10.0;
inline constexpr double kChromaticityPaintSide = 276.0;
inline constexpr double kChromaticityBlackSide = 255.0;
inline constexpr double kChromaticityUnitsPerPixel = 0.9 / 256.0;  // 256 pixels span 0.9
// Where the diagram's plot frame (and the texture in it) starts inside the paint area.
inline constexpr double kChromaticityPlotInset = 10.0;

// The chromaticity point under the pointer, for a position in the paint area's own units.
core::PointF chromaticityAt(QPointF paintAreaPosition);

class ChromaticityView : public QWidget {
  Q_OBJECT

 public:
  // Paints the diagram's marks in paint-area units (276 x 276), clipped to the area.
  using DiagramPainter = std::function<void(QPainter&, const std::optional<core::PointF>& hover)>;

  explicit ChromaticityView(imaging::TextureRegistry& registry, QWidget* parent = nullptr);

  void setTexturesInitialized(bool initialized);
  void setOverlayEnabled(bool enabled);
  void setDiagramPainter(DiagramPainter painter);
  // Takes ownership of `label`, shown in the top-right corner.
  void setCornerLabel(QWidget* label);

  const std::optional<core::PointF>& hoverPoint() const { return hover_; }
  // The view's scale and offset: logical content unit -> view pixel.
  QTransform contentTransform() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setHover(std::optional<core::PointF> hover);
  void placeLabel();

  TextureSlotWatch live_;
  TextureSlotWatch reference_;
  bool texturesInitialized_ = false;
  bool overlayEnabled_ = false;
  std::optional<core::PointF> hover_;
  DiagramPainter diagramPainter_;
  QWidget* cornerLabel_ = nullptr;
};

}  // namespace nrv::ui
