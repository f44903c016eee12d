#include "ui/dialogs/stills_browser/still_tile.h"

#include <QPainter>

namespace nrv::ui {
namespace {

const QColor activeBlue(0x15, 0x65, 0xE6);
const QColor focusBlue(0x09, 0x4E, 0xBD);
constexpr int pictureHeight = 72;  // the browser strip is 100 px high
constexpr int pictureWidth = pictureHeight * 16 / 9;

}  // namespace

StillTile::StillTile(std::filesystem::path file, QWidget* parent)
    : QAbstractButton(parent), file_(std::move(file)) {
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
  update();
}

QSize StillTile::sizeHint() const {
  const int frame = 2 * (outerPadding + innerPadding);
  return {pictureWidth + frame, pictureHeight + frame};
}

void StillTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect frame = rect().adjusted(outerPadding, outerPadding, -outerPadding, -outerPadding);
  if (active_ || underMouse()) {
    painter.fillRect(frame, activeBlue);
  } else if (hasFocus()) {
    painter.fillRect(frame, focusBlue);
  }
  const QRect picture = frame.adjusted(innerPadding, innerPadding, -innerPadding, -innerPadding);
  if (thumbnail_.isNull()) {
    painter.fillRect(picture, QColor(255, 255, 255, 20));  // no picture (yet)
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, thumbnail_);
  }
}

}  // namespace nrv::ui
