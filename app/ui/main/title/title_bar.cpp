/*
 * Assembles the title bar in one horizontal layout and forwards its button clicks to the window
 * operations. The update notice and the help button start as hidden placeholders that hold their
 * positions until real widgets replace them. Running and fullscreen are separate states: the first
 * governs the status text and the help button, the second the minimize and maximize buttons and
 * dragging.
 */
#include "ui/main/title/title_bar.h"

#include "ui/assets/asset_paths.h"
#include "ui/main/title/title_area.h"
#include "ui/main/title/window_button.h"
#include "ui/main/window/window_operations.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace nrv::ui {

namespace {

constexpr int kStatusPixelSize = 14;
constexpr int kLogoBoxWidth = 48;
constexpr int kLogoPadding = 8;

// The logo's shape in white at 80 %: the tint keeps the image's alpha.
QPixmap tintedLogo(int side) {
  const QImage source = QImage(assets::titleBarIcon())
                            .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Takes its size from the scaled image, because keeping the aspect ratio can leave one side
  // shorter than requested.
  QImage tinted(source.size(), QImage::Format_ARGB32_Premultiplied);
  tinted.fill(Qt::transparent);
  QPainter painter(&tinted);
  painter.drawImage(0, 0, source);
  // SourceIn scales the fill by the alpha already in the image, so the logo has to be drawn first.
  // Opaque pixels end up at 80 % and transparent ones stay transparent.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(tinted.rect(), colors::withOpacity(colors::onSurface, 0.8));
  painter.end();
  return QPixmap::fromImage(tinted);
}

// A hidden widget takes no room in the layout but keeps an index there, which replaceSlot needs
// later.
QWidget* emptySlot() {
  auto* slot = new QWidget;
  slot->hide();
  return slot;
}

}  // namespace

TitleBar::TitleBar(WindowOperations& window, QWidget* parent)
    : QWidget(parent),
      window_(window),
      layout_(new QHBoxLayout(this)),
      titleArea_(new TitleArea(window)),
      updateNotice_(emptySlot()),
      help_(emptySlot()),
      minimize_(new WindowButton(Icon::minimize, WindowButton::plainLook())),
      maximize_(new WindowButton(Icon::maximizeRestore, WindowButton::plainLook())),
      close_(new WindowButton(Icon::close, WindowButton::closeLook())) {
  setFixedHeight(kTitleBarHeight);
  minimize_->setObjectName(QStringLiteral("minimizeButton"));
  maximize_->setObjectName(QStringLiteral("maximizeButton"));
  close_->setObjectName(QStringLiteral("closeButton"));

  auto* logo = new QLabel;
  logo->setObjectName(QStringLiteral("logo"));
  logo->setPixmap(tintedLogo(kTitleBarHeight));
  logo->setAlignment(Qt::AlignCenter);
  logo->setFixedWidth(kLogoBoxWidth + 2 * kLogoPadding);
  // Mouse events over the logo go to the bar beneath it.
  logo->setAttribute(Qt::WA_TransparentForMouseEvents);

  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  layout_->addWidget(logo);
  // The only item with a stretch factor, so it absorbs the spare width and the buttons stay at the
  // right edge.
  layout_->addWidget(titleArea_, 1);
  layout_->addWidget(updateNotice_);
  layout_->addWidget(help_);
  layout_->addWidget(minimize_);
  layout_->addWidget(maximize_);
  layout_->addWidget(close_);

  connect(minimize_, &QAbstractButton::clicked, this, [this] {
    if (window_.canMinimize() && !window_.isMinimized()) {
      window_.minimize();
    }
  });
  connect(maximize_, &QAbstractButton::clicked, this, &TitleBar::onMaximizeRestore);
  // Closing only asks the window to close; the application decides when it really does.
  connect(close_, &QAbstractButton::clicked, this, [this] { window_.close(); });
  // running_ starts false, so the status text is hidden until setRunning(true).
  applyStatusVisibility();
}

// Restoring is the branch for a maximized window and also for one that cannot be maximized.
void TitleBar::onMaximizeRestore() {
  if (window_.canMaximize() && !window_.isMaximized()) {
    window_.maximize();
  } else {
    window_.restore();
  }
}

void TitleBar::setRunning(bool running) {
  running_ = running;
  applyStatusVisibility();
}

void TitleBar::setFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  // The close button is left alone and remains available in fullscreen.
  minimize_->setVisible(!fullscreen);
  maximize_->setVisible(!fullscreen);
  titleArea_->setMovesWindow(!fullscreen);
}

void TitleBar::applyStatusVisibility() {
  titleArea_->status()->setVisible(running_);
  // A help button stays hidden until one is given and while the application does not run.
  help_->setVisible(running_ && helpProvided_);
}

// The ratio affects only the colour of the statistics; visibility is not touched, so the text may
// be set while it is hidden.
void TitleBar::setStatus(const QString& sourceLabel, const QString& statistics,
                         double processingRatio) {
  const QFont small = textFont(TextStyle::small, kStatusPixelSize);
  const QFont mono = textFont(TextStyle::mono, kStatusPixelSize);
  const QString dash = QStringLiteral("  -  ");
  titleArea_->status()->setRuns(
      {{dash + sourceLabel + dash, small, colors::withOpacity(colors::onSurface, 0.2)},
       {statistics, mono, statisticsColour(processingRatio)}});
}

// `index` must be the position of `old`. Inserting there pushes `old` one place on, for example
// from 3 to 4, and it is then removed. `old` is deleted at once, so the caller must store the
// returned pointer in place of the one it held.
QWidget* TitleBar::replaceSlot(QHBoxLayout* layout, int index, QWidget* old, QWidget* replacement) {
  layout->insertWidget(index, replacement);
  layout->removeWidget(old);
  delete old;
  return replacement;
}

void TitleBar::setHelpButton(QWidget* button) {
  // Set before the visibility is applied, so a button given while the application runs appears
  // immediately.
  helpProvided_ = true;
  help_ = replaceSlot(layout_, layout_->indexOf(help_), help_, button);
  applyStatusVisibility();
}

// Unlike the help button, the notice gets no visibility from the bar.
void TitleBar::setUpdateNotice(QWidget* notice) {
  updateNotice_ = replaceSlot(layout_, layout_->indexOf(updateNotice_), updateNotice_, notice);
}

void TitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colors::titleBarBackground);
}

}  // namespace nrv::ui
