#pragma once
// Where the reference still shows over a box, from the overlay mode, the split position and the
// flip: the whole box in opacity mode; in a split, the share of the box on the reference's side
// (left or top, or with the flip right or bottom). The picture, waveform and parade overlays all
// clip by these.
#include "core/state/view_options.h"

#include <QRectF>

#include <vector>

namespace nrv::ui {

inline constexpr int kParadeComponents = 3;

// The part of `box` the reference picture covers.
QRectF referenceShare(const core::ViewOptions& options, const QRectF& box);

// The part of a waveform's box the reference waveform covers: clipped only in vertical split.
QRectF waveformReferenceShare(const core::ViewOptions& options, const QRectF& box);

// The parts of a parade's box the reference parade covers: in vertical split the reference's
// share of each of the three component thirds, else the whole box.
std::vector<QRectF> paradeReferenceShares(const core::ViewOptions& options, const QRectF& box);

// Where the reference picture of `referenceSize` is drawn over a view of `viewSize`: scaled to
// the view's width, aligned as its split (centred, top or bottom), so that the part inside the
// reference's share is the part of the still that covers that side of the frame.
QRectF referencePictureRect(const core::ViewOptions& options, QSizeF viewSize,
                            QSizeF referenceSize);

}  // namespace nrv::ui
