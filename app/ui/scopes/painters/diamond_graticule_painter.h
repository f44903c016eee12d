#pragma once
// The double-diamond graticule on the 256 x 256 diamond texture: the centre line, each corner
// joined to the centre and to the tip of its half, and the corner's channel label.
#include <QPointF>

#include <array>
#include <string_view>
#include <vector>

class QPainter;

namespace nrv::ui {

struct DiamondCorner {
  QPointF point;
  std::string_view label;
  bool upper;  // joined to the top tip (else to the bottom tip)

  friend bool operator==(const DiamondCorner&, const DiamondCorner&) = default;
};

// Blue against green above, red against green below.
inline constexpr std::array<DiamondCorner, 4> diamondCorners{{
    {QPointF(0, 64), "G", true},
    {QPointF(255, 64), "B", true},
    {QPointF(0, 192), "G", false},
    {QPointF(255, 192), "R", false},
}};

inline constexpr double kDiamondCanvasSide = 256.0;

class DiamondGraticulePainter {
 public:
  explicit DiamondGraticulePainter(std::vector<DiamondCorner> corners = {diamondCorners.begin(),
                                                                         diamondCorners.end()})
      : corners_(std::move(corners)) {}

  void paint(QPainter& painter) const;

 private:
  std::vector<DiamondCorner> corners_;
};

}  // namespace nrv::ui
