/*
 * Both painters draw a still's texture through a clip taken from the split geometry, and paint
 * nothing when there is no image. The clip is intersected with the one the painter already has.
 * Clip, opacity and render hints stay changed on return, so a caller that goes on drawing has to
 * save and restore the painter around the call.
 */
#include "ui/main/overlays/reference_overlays.h"

#include "ui/controls/texture_slot_watch.h"
#include "ui/main/overlays/split_geometry.h"
#include "ui/main/picture/picture_canvas.h"
#include "ui/scopes/widgets/waveform_scope_view.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nrv::ui {

namespace {

constexpr double kOpacityModeOpacity = 0.5;
constexpr double kBlendedBackgroundOpacity = 0.3;

// `content` scaled to fit inside `box` with its aspect kept, centred.
QRectF containedIn(const QRectF& box, QSizeF content) {
  // Keeps the divisions below from a zero width or height.
  if (content.isEmpty()) return box;
  // The smaller ratio wins: 1160 x 256 in a 580 x 256 box gets 0.5, so it becomes 580 x 128 with
  // 64 free above and below.
  const double scale = std::min(box.width() / content.width(), box.height() / content.height());
  const QSizeF size = content * scale;
  return {box.center() - QPointF(size.width(), size.height()) / 2.0, size};
}

}  // namespace

void paintReferencePicture(QPainter& painter, const ReferenceOverlayFrame& frame) {
  if (!frame.shown.image) return;
  const QRectF view(QPointF(0, 0), frame.pictureSize);
  painter.setClipRect(referenceShare(frame.options, view), Qt::IntersectClip);
  if (frame.options.overlayMode == core::OverlayMode::opacity) {
    // Multiplied, not set, so that an opacity the caller already chose still counts.
    painter.setOpacity(painter.opacity() * kOpacityModeOpacity);
  }
  const QSizeF stillSize(frame.shown.width, frame.shown.height);
  paintTexture(painter, referencePictureRect(frame.options, frame.pictureSize, stillSize),
               frame.shown, TextureFilter::standard);
}

void paintReferenceWaveform(QPainter& painter, const WaveformReferenceFrame& frame) {
  if (!frame.reference.image) return;  // no still shown: the live waveform stays whole
  const QRectF& box = frame.textureRect;
  const bool vertical = frame.options.overlayMode == core::OverlayMode::splitVertical;
  QPainterPath clip;
  if (frame.parade) {
    for (const QRectF& share : paradeReferenceShares(frame.options, box)) clip.addRect(share);
    painter.setRenderHint(QPainter::Antialiasing);
  } else {
    clip.addRect(waveformReferenceShare(frame.options, box));
  }
  painter.setClipPath(clip, Qt::IntersectClip);
  QColor background(Qt::black);
  if (!vertical) background.setAlphaF(kBlendedBackgroundOpacity);
  // The clip is in place by now, so the black covers only the reference's share and the live
  // waveform beside it stays as it was.
  painter.fillRect(box, background);
  paintTexture(painter, containedIn(box, QSizeF(frame.reference.width, frame.reference.height)),
               frame.reference, TextureFilter::nearest);
}

}  // namespace nrv::ui
