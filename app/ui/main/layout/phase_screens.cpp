/*
 * Builds both phase pages as a centred column between two stretches, from shared helpers for
 * labels, text colour and the width of the progress line. The width depends on the page, so each
 * resize sets it again; status changes touch only the labels and, on the start-up page, the
 * visibility of the line.
 */
#include "ui/main/layout/phase_screens.h"

#include "ui/assets/asset_paths.h"
#include "ui/controls/progress_line.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nrv::ui {

namespace {

constexpr int kLogoWidth = 360;

// Word wrap lets a long message grow downwards instead of forcing the window wider. The label has
// no parent yet; the layout it is added to gives it one.
QLabel* plainLabel(const QFont& font, const QString& text = {}) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

void setTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// The line is a fifth of the screen's width, centred.
void sizeProgressLine(ProgressLine* line, int screenWidth) {
  // A 1280 pixel page gives 256. Below 5 pixels the division yields 0, so the width is held at 1.
  line->setFixedWidth(std::max(1, screenWidth / 5));
}

}  // namespace

StartupScreen::StartupScreen(QWidget* parent)
    : QWidget(parent),
      logo_(new QLabel),
      status_(plainLabel(textFont(TextStyle::small))),
      progress_(new ProgressLine) {
  // Only the width is fixed; the height follows from the image's proportions.
  logo_->setPixmap(
      QPixmap(assets::whiteLogo()).scaledToWidth(kLogoWidth, Qt::SmoothTransformation));
  logo_->setAlignment(Qt::AlignCenter);
  status_->setObjectName(QStringLiteral("startupStatus"));
  status_->setContentsMargins(8, 8, 8, 8);
  setTextColour(status_, colors::onSurface);

  auto* column = new QVBoxLayout(this);
  column->addStretch(1);
  column->addWidget(logo_, 0, Qt::AlignHCenter);
  column->addSpacing(24);
  column->addWidget(status_);
  column->addSpacing(16);
  column->addWidget(progress_, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

void StartupScreen::setStatus(const QString& text, bool isError) {
  status_->setText(text);
  // Colour and line are set on every call, so an ordinary status after an error restores both.
  setTextColour(status_, isError ? colors::error : colors::onSurface);
  progress_->setVisible(!isError);
}

void StartupScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  sizeProgressLine(progress_, width());
}

ShutdownScreen::ShutdownScreen(QWidget* parent)
    : QWidget(parent),
      headline_(plainLabel(textFont(TextStyle::light, 55), QStringLiteral("Shutting down..."))),
      status_(plainLabel(textFont(TextStyle::light, 15))),
      progress_(new ProgressLine) {
  status_->setObjectName(QStringLiteral("shutdownStatus"));
  status_->setContentsMargins(8, 8, 8, 8);
  setTextColour(headline_, colors::onSurface);
  setTextColour(status_, colors::onSurface);

  auto* column = new QVBoxLayout(this);
  column->addStretch(1);
  column->addWidget(headline_);
  column->addWidget(status_);
  column->addSpacing(16);
  column->addWidget(progress_, 0, Qt::AlignHCenter);
  // This extra gap below the line has no counterpart above the headline, so the group sits
  // slightly above the middle.
  column->addSpacing(16);
  column->addStretch(1);
}

void ShutdownScreen::setStatus(const QString& text) { status_->setText(text); }

void ShutdownScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  sizeProgressLine(progress_, width());
}

}  // namespace nrv::ui
