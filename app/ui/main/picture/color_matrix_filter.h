#pragma once
// The picture's colour filter: a 4 x 5 matrix (rows R', G', B', A'; columns R, G, B, A and an
// offset in 0..255 units) applied to straight (not premultiplied) colour.
#include <QThreadPool>

#include "core/settings/app_settings.h"

class QImage;

namespace nrv::ui {

// The settings' matrix while the filter is on and false colour is off; otherwise the identity.
core::ColorMatrix pictureColorMatrix(bool filterEnabled, const core::ColorMatrix& filter,
                                     bool falseColorShown);

bool isIdentity(const core::ColorMatrix& matrix);

// Filters pictures in bands of rows on threads of its own ("nrv colour filter"): shared pools
// may be busy with long jobs, and the frame must not wait for them. One thread at a time.
class ColorMatrixFilter {
 public:
  ColorMatrixFilter();

  // Filters `image` in place. It must be QImage::Format_ARGB32_Premultiplied (what the view
  // composes into). A coefficient that is not a number gives 0 in its channel, never garbage.
  void apply(QImage& image, const core::ColorMatrix& matrix);

 private:
  QThreadPool pool_;
};

}  // namespace nrv::ui
