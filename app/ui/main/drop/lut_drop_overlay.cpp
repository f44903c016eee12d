/*
 * An event filter on the body drives the overlay through a drag: entering shows it, leaving or
 * dropping starts a single-shot timer, and the timeout clears the verdict and hides it. The drop
 * handler sets the verdict before it copies, so the colour tells whether LUT files were found, not
 * whether copying worked.
 */
#include "ui/main/drop/lut_drop_overlay.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <exception>

#include "core/log/log_service.h"
#include "imaging/lut/lut_drop.h"

namespace nrv::ui {

LutDropOverlay::LutDropOverlay(QWidget* body, FolderLookup lutFolder)
    : QWidget(body), body_(body), lutFolder_(std::move(lutFolder)) {
  setObjectName(QStringLiteral("lutDropOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  body_->setAcceptDrops(true);
  body_->installEventFilter(this);
  setGeometry(body_->rect());
  settle_.setSingleShot(true);
  settle_.setInterval(kLutDropFadeMs);
  connect(&settle_, &QTimer::timeout, this, [this] {
    validity_.reset();
    setDragging(false);
  });
  hide();
}

QColor LutDropOverlay::background() const {
  if (!validity_) return QColor(20, 20, 20);
  return *validity_ ? QColor(0x4C, 0xAF, 0x50) : QColor(0xF4, 0x43, 0x36);
}

void LutDropOverlay::setDragging(bool dragging) {
  dragging_ = dragging;
  setVisible(dragging);
  if (dragging) raise();
  update();
}

bool LutDropOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched != body_) return false;
  switch (event->type()) {
    case QEvent::Resize:
      setGeometry(body_->rect());
      return false;
    case QEvent::DragEnter: {
      auto* enter = static_cast<QDragEnterEvent*>(event);
      if (!enter->mimeData()->hasUrls()) return false;
      enter->acceptProposedAction();
      // A drag that comes back within the 200 ms must cancel the running timer, or its timeout
      // would hide the overlay in the middle of the new drag.
      settle_.stop();
      setDragging(true);
      return true;
    }
    case QEvent::DragMove:
      static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
      return true;
    case QEvent::DragLeave:
      settle_.start();
      return true;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      drop->acceptProposedAction();
      dropped(drop->mimeData()->urls());
      return true;
    }
    default:
      return false;
  }
}

void LutDropOverlay::dropped(const QList<QUrl>& urls) {
  std::vector<std::filesystem::path> files;
  for (const QUrl& url : urls) {
    // Only local files have a path to copy from; web links and other URLs are left out.
    if (url.isLocalFile()) files.emplace_back(url.toLocalFile().toStdString());
  }
  const auto luts = imaging::droppedLutFiles(files);
  validity_ = !luts.empty();
  // Shows the overlay even for a drop with no drag shown before it, so the verdict is visible
  // until the timer ends.
  setDragging(true);
  settle_.start();
  if (luts.empty()) return;
  // The folder lookup sits inside the try as well, so its exceptions are logged like those of the
  // copying and do not escape into Qt's event handling.
  try {
    imaging::copyDroppedLuts(luts, lutFolder_());
  } catch (const std::exception& e) {
    core::logService().logError(std::string("Could not copy the dropped LUTs: ") + e.what(),
                                core::LogServices::gfx);
  }
}

void LutDropOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QColor fill = background();
  fill.setAlphaF(0.7f);
  painter.fillRect(rect(), fill);
  QFont font(QStringLiteral("OpenSans"));
  font.setPixelSize(20);
  font.setWeight(QFont::Bold);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Drop Cube Files"));
}

}  // namespace nrv::ui
