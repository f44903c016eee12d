#pragma once
// The picture's colour filter: a 4 x 5 matrix (rows R', G', B', A'; columns R, G, B, A and an
// offset in 0..255 units) applied to straight (not premultiplied) colour.
#include "core/settings/app_settings.h"

class QImage;

namespace nrv::ui {

// The settings' matrix while the filter is on and false colour is off; otherwise the identity.
core::ColorMatrix pictureColorMatrix(bool filterEnabled, const core::ColorMatrix& filter,
                                     bool falseColorShown);

bool isIdentity(const core::ColorMatrix& matrix);

// Filters `image` in place. It must be QImage::Format_ARGB32_Premultiplied (what the view
// composes into). A coefficient that is not a number gives 0 in its channel, never garbage.
void applyColorMatrix(QImage& image, const core::ColorMatrix& matrix);

}  // namespace nrv::ui
