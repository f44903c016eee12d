/*
 * Surrounds a host widget with eight draggable grips, one for each entry of kGripEdges. A grip's
 * edges choose its cursor, its place and the resize it asks WindowOperations for. The grips are
 * children of the host but sit in no layout, so place() has to run again whenever the host's size
 * changes.
 */
#include "ui/main/window/resize_border.h"

#include "ui/main/window/window_operations.h"

namespace nrv::ui {

namespace {

Qt::CursorShape cursorFor(Qt::Edges edges) {
  const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
  const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
  if (horizontal && vertical) {
    // Falling is the diagonal from top left to bottom right, shared by those two corners; the
    // other two corners get the rising one.
    const bool falling =
        edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
    return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
  }
  return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

constexpr std::array<Qt::Edges, 8> kGripEdges{
    Qt::TopEdge | Qt::LeftEdge,
    Qt::TopEdge,
    Qt::TopEdge | Qt::RightEdge,
    Qt::LeftEdge,
    Qt::RightEdge,
    Qt::BottomEdge | Qt::LeftEdge,
    Qt::BottomEdge,
    Qt::BottomEdge | Qt::RightEdge,
};

}  // namespace

ResizeGrip::ResizeGrip(Qt::Edges edges, WindowOperations& window, QWidget* parent)
    : WindowDragHandle(window, parent), edges_(edges) {
  setCursor(cursorFor(edges));
  setAttribute(Qt::WA_NoSystemBackground);
}

void ResizeGrip::beginDrag(QPoint globalPointer) { window().startResize(edges_, globalPointer); }

// Only the top and bottom edges maximize, and only the height.
void ResizeGrip::doubleClicked() {
  // Equality, not a bit test, keeps the corners out: the top-left set contains TopEdge but does
  // not equal it.
  if (edges_ == Qt::TopEdge || edges_ == Qt::BottomEdge) {
    window().maximize(true);
  }
}

ResizeBorder::ResizeBorder(WindowOperations& window, QWidget* host) {
  for (std::size_t i = 0; i < kGripEdges.size(); ++i) {
    grips_[i] = new ResizeGrip(kGripEdges[i], window, host);
  }
}

void ResizeBorder::place(const QRect& bounds) {
  const int b = kResizeBorderWidth;
  const int innerWidth = std::max(0, bounds.width() - 2 * b);
  const int innerHeight = std::max(0, bounds.height() - 2 * b);
  const int left = bounds.left();
  const int top = bounds.top();
  // QRect::right() is left + width - 1, hence the + 1. For bounds 0,0 1280 x 720 the right grips
  // start at 1279 - 4 + 1 = 1276 and the top grip is 1272 wide from x = 4.
  const int right = bounds.right() - b + 1;
  const int bottom = bounds.bottom() - b + 1;
  for (ResizeGrip* grip : grips_) {
    const Qt::Edges e = grip->edges();
    const int x = e & Qt::LeftEdge ? left : e & Qt::RightEdge ? right : left + b;
    const int y = e & Qt::TopEdge ? top : e & Qt::BottomEdge ? bottom : top + b;
    const int w = e & (Qt::LeftEdge | Qt::RightEdge) ? b : innerWidth;
    const int h = e & (Qt::TopEdge | Qt::BottomEdge) ? b : innerHeight;
    grip->setGeometry(x, y, w, h);
    // Siblings added to the host after the grips would otherwise lie above them and take the
    // presses.
    grip->raise();
  }
}

void ResizeBorder::setShown(bool shown) {
  // Kept apart from the grips' own visibility, which also depends on the host being visible.
  shown_ = shown;
  for (ResizeGrip* grip : grips_) {
    grip->setVisible(shown);
  }
}

ResizeGrip* ResizeBorder::grip(Qt::Edges edges) const {
  for (ResizeGrip* grip : grips_) {
    if (grip->edges() == edges) {
      return grip;
    }
  }
  return nullptr;
}

}  // namespace nrv::ui
