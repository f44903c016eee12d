/*
 * Runs each pixel of a premultiplied image through a colour matrix of four rows and five columns,
 * in place. The rows are cut into bands shared between the filter's own thread pool and the
 * calling thread. The call returns only when every band is finished, because the workers hold
 * references to the image and to coefficients on the caller's stack.
 */
#include "ui/main/picture/color_matrix_filter.h"

#include <QImage>

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <latch>
#include <memory>

namespace nrv::ui {

// False colour takes precedence over an enabled filter: the identity comes back, and apply leaves
// the image untouched for it.
core::ColorMatrix pictureColorMatrix(bool filterEnabled, const core::ColorMatrix& filter,
                                     bool falseColorShown) {
  return filterEnabled && !falseColorShown ? filter : core::identityColorMatrix;
}

bool isIdentity(const core::ColorMatrix& matrix) { return matrix == core::identityColorMatrix; }

namespace {

constexpr int kMaxFilterBands = 8;

// Rounds to a byte; NaN fails both comparisons and lands on 0.
inline int toByte(float value) {
  // Large values are caught before the cast, which is undefined for a float that does not fit an
  // int.
  if (value >= 255.0f) {
    return 255;
  }
  return value > 0.0f ? static_cast<int>(value + 0.5f) : 0;
}

}  // namespace

namespace {

using Coefficients = std::array<float, 20>;

// Works on rows firstRow up to but not including endRow; the bands never overlap, so they write
// without a lock.
void filterRows(QImage& image, const Coefficients& m, int firstRow, int endRow) {
  const int width = image.width();
  for (int y = firstRow; y < endRow; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb premultiplied = row[x];
      const int alpha = qAlpha(premultiplied);
      // Back to straight colour; opaque pixels, the usual case, need no division.
      const QRgb straight = alpha == 255 ? premultiplied : qUnpremultiply(premultiplied);
      const float r = static_cast<float>(qRed(straight));
      const float g = static_cast<float>(qGreen(straight));
      const float b = static_cast<float>(qBlue(straight));
      const float a = static_cast<float>(alpha);
      // The fifth number of each row is an offset in byte levels: 10 there brightens the channel
      // by 10 of 255.
      const int outR = toByte(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4]);
      const int outG = toByte(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9]);
      const int outB = toByte(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14]);
      const int outA = toByte(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19]);
      const QRgb result = qRgba(outR, outG, outB, outA);
      row[x] = outA == 255 ? result : qPremultiply(result);
    }
  }
}

}  // namespace

ColorMatrixFilter::ColorMatrixFilter() {
  // One thread fewer than the ideal count, as the caller filters too. The clamp gives 1 to 7
  // threads and so 2 to 8 bands.
  pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMaxFilterBands - 1));
  pool_.setObjectName(QStringLiteral("nrv colour filter"));
}

void ColorMatrixFilter::apply(QImage& image, const core::ColorMatrix& matrix) {
  if (image.format() != QImage::Format_ARGB32_Premultiplied || isIdentity(matrix) ||
      image.isNull()) {
    return;
  }
  Coefficients m{};
  for (std::size_t i = 0; i < m.size(); ++i) {
    m[i] = static_cast<float>(matrix[i]);
  }
  // The picture is filtered on every frame: bands of rows go to the filter's threads and this
  // thread takes the first band itself.
  QThreadPool& pool = pool_;
  const int height = image.height();
  const int bands = pool.maxThreadCount() + 1;
  // Rounded up so that no row is left over: 1080 rows in 7 bands make 155 each and 150 in the
  // last.
  const int rowsPerBand = (height + bands - 1) / bands;
  std::latch finished(bands - 1);
  for (int band = 1; band < bands; ++band) {
    // An image with fewer rows than bands leaves some bands empty, with first equal to end; they
    // still have to count the latch down.
    const int first = std::min(height, band * rowsPerBand);
    const int end = std::min(height, first + rowsPerBand);
    pool.start([&image, &m, &finished, first, end] {
      filterRows(image, m, first, end);
      finished.count_down();
    });
  }
  filterRows(image, m, 0, std::min(height, rowsPerBand));
  finished.wait();
}

}  // namespace nrv::ui
