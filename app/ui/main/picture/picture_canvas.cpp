/*
 * Composes the picture and keeps the child widgets over it aligned. Texture changes arrive through
 * four watches into one handler, which lays the layers out again only when the picture's size
 * changed and otherwise just repaints. Layout and painting both take their geometry from
 * pictureGeometry(), so the child layers and the painted picture agree. Painting puts the grid
 * down first and then the filtered group, directly or through an off-screen buffer.
 */
#include "ui/main/picture/picture_canvas.h"

#include "ui/assets/asset_paths.h"
#include "ui/controls/guarded_call.h"
#include "ui/main/overlays/reference_overlays.h"
#include "ui/main/picture/color_matrix_filter.h"
#include "ui/main/picture/split_handle.h"

#include "imaging/textures/texture_ids.h"

#include <QPainter>

#include <cmath>

namespace nrv::ui {

namespace ids = imaging::texture_ids;

namespace {

bool isSplit(core::OverlayMode mode) {
  return mode == core::OverlayMode::splitVertical || mode == core::OverlayMode::splitHorizontal;
}

// A texture at its own size from the picture's top-left corner.
QRectF atOwnSize(const imaging::TextureSlot& slot) { return QRectF(0, 0, slot.width, slot.height); }

}  // namespace

PictureCanvas::PictureCanvas(imaging::TextureRegistry& registry, QWidget* parent)
    : QWidget(parent),
      live_(registry, ids::picture, [this] { onTextureChanged(); }),
      reference_(registry, ids::pictureReference, [this] { onTextureChanged(); }),
      falseColor_(registry, ids::falseColor, [this] { onTextureChanged(); }),
      referenceFalseColor_(registry, ids::falseColorReference, [this] { onTextureChanged(); }),
      transparencyTile_(assets::transparencyTile()),
      splitHandle_(new SplitHandle(this)),
      overlayPainter_(paintReferencePicture) {
  splitHandle_->hide();
  connect(splitHandle_, &SplitHandle::splitPositionChanged, this,
          &PictureCanvas::splitPositionChanged);
  // Seeds the comparison in onTextureChanged(), so the first frame triggers a layout only if it
  // changes the size.
  lastPictureSize_ = pictureSize();
}

PictureCanvas::~PictureCanvas() = default;

void PictureCanvas::setTexturesInitialized(bool initialized) {
  if (initialized == texturesInitialized_) {
    return;
  }
  texturesInitialized_ = initialized;
  for (TextureSlotWatch* watch : {&live_, &reference_, &falseColor_, &referenceFalseColor_}) {
    watch->followRegistration(initialized);
  }
  onTextureChanged();
}

void PictureCanvas::setViewOptions(const core::ViewOptions& options) {
  if (options == options_) {
    return;
  }
  options_ = options;
  placeLayers();
  update();
}

void PictureCanvas::setColorFilter(bool enabled, const core::ColorMatrix& matrix) {
  if (enabled != filterEnabled_ || matrix != filter_) {
    filterEnabled_ = enabled;
    filter_ = matrix;
    update();
  }
}

core::ColorMatrix PictureCanvas::effectiveColorMatrix() const {
  return pictureColorMatrix(filterEnabled_, filter_, options_.falseColor);
}

void PictureCanvas::setMaskActive(bool active) {
  if (active != maskActive_) {
    maskActive_ = active;
    // No update() here: only child widgets are shown, hidden or moved, and Qt repaints what that
    // uncovers.
    placeLayers();
  }
}

void PictureCanvas::setShowColorPicker(bool show) {
  if (show != showColorPicker_) {
    showColorPicker_ = show;
    placeLayers();
  }
}

void PictureCanvas::setMarkersLayer(QWidget* layer) {
  // The old layer goes first, so the new one must be another widget and not null.
  delete markersLayer_;
  markersLayer_ = layer;
  markersLayer_->setParent(this);
  placeLayers();
}

void PictureCanvas::setMaskEditor(QWidget* editor) {
  delete maskEditor_;
  maskEditor_ = editor;
  maskEditor_->setParent(this);
  placeLayers();
}

QSize PictureCanvas::pictureSize() const {
  return nrv::ui::pictureSize(live_.size(), reference_.size());
}

PictureGeometry PictureCanvas::pictureGeometry() const {
  return fitPicture(QRectF(rect()), pictureSize());
}

void PictureCanvas::onTextureChanged() {
  const QSize size = pictureSize();
  if (size != lastPictureSize_) {
    lastPictureSize_ = size;
    placeLayers();
  }
  update();
}

void PictureCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeLayers();
}

void PictureCanvas::placeCovering(QWidget* layer, bool shown, const PictureGeometry& geometry) {
  if (layer == nullptr) {
    return;
  }
  // toAlignedRect() rounds outwards, so a fractional picture edge is still covered.
  layer->setGeometry(geometry.picture.toAlignedRect());
  layer->setVisible(shown);
  layer->raise();
}

void PictureCanvas::placeLayers() {
  const PictureGeometry geometry = pictureGeometry();
  // Each call raises its layer, so the order here is the stacking order: markers, mask editor,
  // then the handle.
  placeCovering(markersLayer_, showColorPicker_, geometry);
  placeCovering(maskEditor_, maskActive_, geometry);

  const bool handleShown =
      options_.overlayEnabled && isSplit(options_.overlayMode) && geometry.scale > 0.0;
  if (handleShown) {
    const QSize picture = pictureSize();
    const double w = picture.width();
    const double h = picture.height();
    // The handle is a square of 1/24 of the picture's height, centred on the split line. For 1920
    // x 1080 shown at scale 2/3 with a vertical split at 0.5: c = 45, d = 22.5, top-left (937.5,
    // 517.5), side 30 on screen.
    const double c = h / 24.0;
    const double d = c / 2.0;
    const bool vertical = options_.overlayMode == core::OverlayMode::splitVertical;
    const QPointF topLeft = vertical ? QPointF(w * options_.splitPosition - d, h / 2.0 - d)
                                     : QPointF(w / 2.0 - d, h * options_.splitPosition - d);
    const QPointF viewTopLeft = geometry.toView(topLeft);
    const double side = c * geometry.scale;
    splitHandle_->setGeometry(QRectF(viewTopLeft, QSizeF(side, side)).toRect());
    // The extent is in view pixels because the handle divides pointer movement by it: 1920 x 2/3
    // gives 1280.
    splitHandle_->configure(options_.overlayMode, options_.splitPosition,
                            (vertical ? w : h) * geometry.scale);
    splitHandle_->raise();
  }
  splitHandle_->setVisible(handleShown);
  // Sent on each layout, even when the geometry came out the same.
  emit pictureGeometryChanged();
}

void PictureCanvas::paintGroupLayers(QPainter& pictureSpace) {
  if (!texturesInitialized_) {
    return;
  }
  const QSizeF size(pictureSize());
  const auto paintOverlay = [&](const TextureSlotWatch& shown) {
    if (!options_.overlayEnabled || !overlayPainter_) {
      return;
    }
    pictureSpace.save();
    // The frame holds references, so an overlay painter must not keep it beyond the call.
    callGuarded("the reference overlay", overlayPainter_, pictureSpace,
                ReferenceOverlayFrame{shown.current(), live_.current(), reference_.current(), size,
                                      options_});
    pictureSpace.restore();
  };
  paintTexture(pictureSpace, atOwnSize(live_.current()), live_.current(), TextureFilter::standard);
  paintOverlay(reference_);
  // False colour goes over the live picture and its overlay, and brings its own reference on top.
  if (options_.falseColor) {
    paintTexture(pictureSpace, atOwnSize(falseColor_.current()), falseColor_.current(),
                 TextureFilter::standard);
    paintOverlay(referenceFalseColor_);
  }
}

void PictureCanvas::paintFilteredGroup(QPainter& painter, const PictureGeometry& geometry) {
  const core::ColorMatrix matrix = effectiveColorMatrix();
  // With the identity the layers go straight to the widget, sparing the buffer and the pixel pass.
  if (isIdentity(matrix)) {
    painter.save();
    painter.translate(geometry.picture.topLeft());
    painter.scale(geometry.scale, geometry.scale);
    paintGroupLayers(painter);
    painter.restore();
    return;
  }
  // The filter works on the group as shown: composed at screen resolution, then filtered.
  const qreal ratio = devicePixelRatioF();
  // Device pixels keep the result sharp on high-density screens: 1280 x 720 at ratio 2 gives 2560
  // x 1440. The 1 x 1 minimum avoids a null image, on which no painter could start.
  const QSize bufferSize = (geometry.picture.size() * ratio).toSize().expandedTo(QSize(1, 1));
  if (groupBuffer_.size() != bufferSize) {
    groupBuffer_ = QImage(bufferSize, QImage::Format_ARGB32_Premultiplied);
  }
  // A reused buffer still holds the last frame, which would show through transparent parts.
  groupBuffer_.fill(Qt::transparent);
  {
    // The inner scope ends this painter before the filter touches the pixels. No translation is
    // needed, as the buffer begins at the picture's corner.
    QPainter group(&groupBuffer_);
    group.scale(geometry.scale * ratio, geometry.scale * ratio);
    paintGroupLayers(group);
  }
  colorFilter_.apply(groupBuffer_, matrix);
  painter.drawImage(geometry.picture, groupBuffer_);
}

void PictureCanvas::paintEvent(QPaintEvent*) {
  const PictureGeometry geometry = pictureGeometry();
  if (geometry.picture.isEmpty()) {
    return;
  }
  QPainter painter(this);
  painter.setClipRect(geometry.picture);
  // Drawn outside the group, so the colour filter leaves the grid unchanged.
  if (options_.alphaGrid) {
    painter.save();
    painter.translate(geometry.picture.topLeft());
    painter.scale(geometry.scale, geometry.scale);
    painter.drawTiledPixmap(QRectF(QPointF(0, 0), QSizeF(pictureSize())), transparencyTile_);
    painter.restore();
  }
  paintFilteredGroup(painter, geometry);
}

}  // namespace nrv::ui
