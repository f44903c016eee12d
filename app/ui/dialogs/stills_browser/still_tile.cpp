/*
 * Paints a thumbnail on a coloured frame and fades the frame between colours. Active, hover and
 * focus changes all end in retarget(), which picks the wanted colour and restarts the animation
 * from the colour on screen. Each step of the animation asks for a repaint, and paintEvent() mixes
 * from_ and to_ by the progress at that moment.
 */
#include "ui/dialogs/stills_browser/still_tile.h"

#include "ui/controls/panel_animation.h"

#include <QPainter>

#include <cmath>

namespace nrv::ui {
namespace {

const QColor activeBlue(0x15, 0x65, 0xE6);
const QColor focusBlue(0x09, 0x4E, 0xBD);
constexpr int pictureHeight = 72;  // the browser strip is 100 px high
// Evaluated from left to right in whole numbers: 72 * 16 = 1152, and 1152 / 9 = 128 exactly.
constexpr int pictureWidth = pictureHeight * 16 / 9;
const QColor noFrame(0x15, 0x65, 0xE6, 0);  // the blue, transparent, so a fade stays blue

// Channel by channel, `progress` of the way from `a` to `b`.
QColor mixed(const QColor& a, const QColor& b, double progress) {
  const auto channel = [progress](int from, int to) {
    // Rounded to the nearest step: alpha from 0 to 255 at progress 0.5 gives 127.5, so 128.
    return static_cast<int>(std::lround(from + (to - from) * progress));
  };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

}  // namespace

StillTile::StillTile(std::filesystem::path file, QWidget* parent)
    : QAbstractButton(parent),
      file_(std::move(file)),
      from_(noFrame),
      to_(noFrame),
      colourChange_(new PanelAnimation(
          1.0, [this](double) { update(); }, this)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  setToolTip(QString::fromStdString(file_.filename().string()));
}

void StillTile::setThumbnail(QImage thumbnail) {
  thumbnail_ = std::move(thumbnail);
  update();
}

void StillTile::setActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  retarget();
}

QColor StillTile::targetFrameColour() const {
  // Active and hover win over focus, so a focused tile turns to the lighter blue under the
  // pointer.
  if (active_ || hovered_) return activeBlue;
  if (hasFocus()) return focusBlue;
  return noFrame;
}

QColor StillTile::frameColour() const { return mixed(from_, to_, colourChange_->progress()); }

// A new colour starts from the one shown now, so a quick hover in and out never jumps.
void StillTile::retarget() {
  const QColor target = targetFrameColour();
  // Hovering over an active tile changes no colour, so a running fade is not restarted.
  if (target == to_) return;
  // Read before to_ and the progress change, as frameColour() depends on both.
  from_ = frameColour();
  to_ = target;
  // Progress goes back to 0 at once and then runs to 1; a tile that is not visible takes the new
  // colour without a fade.
  colourChange_->setTarget(0.0, false);
  colourChange_->setTarget(1.0, isVisible());
  update();
}

void StillTile::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  hovered_ = true;
  retarget();
}

void StillTile::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  hovered_ = false;
  retarget();
}

void StillTile::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  retarget();
}

void StillTile::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  retarget();
}

QSize StillTile::sizeHint() const {
  const int frame = 2 * (outerPadding + innerPadding);
  return {pictureWidth + frame, pictureHeight + frame};
}

void StillTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // At the size hint of 148 x 92 the frame is 132 x 76 at (8, 8), and the picture 128 x 72 at (10,
  // 10).
  const QRect frame = rect().adjusted(outerPadding, outerPadding, -outerPadding, -outerPadding);
  painter.fillRect(frame, frameColour());
  const QRect picture = frame.adjusted(innerPadding, innerPadding, -innerPadding, -innerPadding);
  if (thumbnail_.isNull()) {
    painter.fillRect(picture, QColor(255, 255, 255, 20));  // no picture (yet)
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, thumbnail_);
  }
}

}  // namespace nrv::ui
