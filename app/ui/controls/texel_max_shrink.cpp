#include "ui/controls/texel_max_shrink.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace nrv::ui {
namespace {

// First texel of output cell `cell` of `cells` over `texels`; the cell ends where the next
// begins, so the cells cover every texel once.
int firstTexel(int cell, int cells, int texels) {
  return static_cast<int>(static_cast<std::int64_t>(cell) * texels / cells);
}

// Bytes a,b -> per-byte maximum of four packed channels.
inline std::uint32_t channelMax(std::uint32_t a, std::uint32_t b) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= std::max((a >> shift) & 0xFFu, (b >> shift) & 0xFFu) << shift;
  }
  return out;
}

}  // namespace

QImage shrinkKeepingBrightest(const QImage& source, QSize size) {
  QImage image = source.depth() == 32 ? source : source.convertToFormat(QImage::Format_RGBA8888);
  const int width = std::clamp(size.width(), 1, image.width());
  const int height = std::clamp(size.height(), 1, image.height());
  if (width == image.width() && height == image.height()) return image;

  // Rows first (the scope images are wider than tall), then columns.
  QImage rows(image.width(), height, image.format());
  for (int y = 0; y < height; ++y) {
    std::uint8_t* out = rows.scanLine(y);
    const int first = firstTexel(y, height, image.height());
    const int end = std::max(first + 1, firstTexel(y + 1, height, image.height()));
    const std::size_t bytes = static_cast<std::size_t>(image.width()) * 4;
    std::memcpy(out, image.constScanLine(first), bytes);
    for (int t = first + 1; t < end; ++t) {
      const std::uint8_t* in = image.constScanLine(t);
      for (std::size_t i = 0; i < bytes; ++i) out[i] = std::max(out[i], in[i]);  // every channel
    }
  }
  if (width == image.width()) return rows;

  QImage shrunk(width, height, image.format());
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(rows.constScanLine(y));
    auto* out = reinterpret_cast<std::uint32_t*>(shrunk.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int first = firstTexel(x, width, image.width());
      const int end = std::max(first + 1, firstTexel(x + 1, width, image.width()));
      std::uint32_t value = in[first];
      for (int t = first + 1; t < end; ++t) value = channelMax(value, in[t]);
      out[x] = value;
    }
  }
  return shrunk;
}

}  // namespace nrv::ui
