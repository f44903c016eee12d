#pragma once
// Shrinking a scope image for the screen without losing traces: each pixel of the smaller image
// takes, channel by channel, the largest value of the texels it covers, so a one-texel line
// stays lit at any size (plain nearest-neighbour sampling would skip whole rows or columns).
#include <QImage>
#include <QSize>

namespace nrv::ui {

// `image` reduced to `size` (clamped to 1..the image's own size on each side) by the per-channel
// maximum over the texels each new pixel covers. A side that does not shrink is kept as it is.
// 32-bit images only (the scopes' RGBA8888); any other format is converted first.
QImage shrinkKeepingBrightest(const QImage& image, QSize size);

}  // namespace nrv::ui
