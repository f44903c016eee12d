#pragma once
// The live picture with the layers the user switches on, bottom to top: the transparency grid,
// a colour-filtered group (live picture, reference overlay, false colour, reference false
// colour), the colour-picker markers, the mask editor and the split handle. Every layer is laid
// out in picture pixels; the stack is scaled uniformly into a centred 16:9 box.
#include "ui/controls/texture_slot_watch.h"
#include "ui/main/picture/color_matrix_filter.h"
#include "ui/main/picture/picture_geometry.h"

#include "core/settings/app_settings.h"
#include "core/state/view_options.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace nrv::ui {

class SplitHandle;

// What the reference overlay paints with: the slot it shows (the reference picture or the
// reference false colour) and the live and reference pictures, whose sizes set the view.
struct ReferenceOverlayFrame {
  const imaging::TextureSlot& shown;
  const imaging::TextureSlot& live;
  const imaging::TextureSlot& reference;
  QSizeF pictureSize;
  const core::ViewOptions& options;
};
// Paints in picture pixels (the painter is already scaled and clipped to the picture).
using ReferenceOverlayPainter = std::function<void(QPainter&, const ReferenceOverlayFrame&)>;

class PictureCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit PictureCanvas(imaging::TextureRegistry& registry, QWidget* parent = nullptr);
  ~PictureCanvas() override;

  void setTexturesInitialized(bool initialized);
  void setViewOptions(const core::ViewOptions& options);
  // The settings' colour filter; false colour replaces it by the identity while shown.
  void setColorFilter(bool enabled, const core::ColorMatrix& matrix);
  core::ColorMatrix effectiveColorMatrix() const;
  void setMaskActive(bool active);
  void setShowColorPicker(bool show);

  // Layers other parts of the screen provide; each covers the picture and the canvas owns it.
  void setMarkersLayer(QWidget* layer);
  void setMaskEditor(QWidget* editor);
  // Replaces the reference overlay (by default the still clipped to its side of the split).
  void setReferenceOverlayPainter(ReferenceOverlayPainter painter) {
    overlayPainter_ = std::move(painter);
  }

  QSize pictureSize() const;
  PictureGeometry pictureGeometry() const;
  SplitHandle* splitHandle() const { return splitHandle_; }
  const core::ViewOptions& viewOptions() const { return options_; }

 signals:
  void splitPositionChanged(double splitPosition);
  // The picture moved or changed size on screen (the overlay layers follow it).
  void pictureGeometryChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onTextureChanged();
  void paintFilteredGroup(QPainter& painter, const PictureGeometry& geometry);
  void paintGroupLayers(QPainter& pictureSpace);
  void placeLayers();
  void placeCovering(QWidget* layer, bool shown, const PictureGeometry& geometry);

  TextureSlotWatch live_;
  TextureSlotWatch reference_;
  TextureSlotWatch falseColor_;
  TextureSlotWatch referenceFalseColor_;
  QPixmap transparencyTile_;
  QImage groupBuffer_;  // reused between frames while the colour filter is on
  ColorMatrixFilter colorFilter_;
  core::ViewOptions options_;
  core::ColorMatrix filter_ = core::identityColorMatrix;
  bool filterEnabled_ = false;
  bool texturesInitialized_ = false;
  bool maskActive_ = false;
  bool showColorPicker_ = false;
  QSize lastPictureSize_;
  SplitHandle* splitHandle_;
  QWidget* markersLayer_ = nullptr;
  QWidget* maskEditor_ = nullptr;
  ReferenceOverlayPainter overlayPainter_;
};

}  // namespace nrv::ui
