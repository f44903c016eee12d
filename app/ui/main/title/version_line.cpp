/*
 * Shows the application's version beside a link that appears only when the observed update state
 * names a newer release. The constructor styles both widgets, then subscribes and shows the
 * current state, so later notifications and the first display go through the same method.
 */
#include "ui/main/title/version_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/build_info/app_identity.h"
#include "ui/controls/guarded_call.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

namespace nrv::ui {
namespace {

constexpr int kVersionPixelSize = 12;
constexpr int kMaxShownVersion = 40;

// The form with alpha, #AARRGGBB, carries the opacity into the style sheet.
QString colorName(const QColor& color) { return color.name(QColor::HexArgb); }

}  // namespace

QString updateLinkText(const std::string& version) {
  QString shown = QString::fromStdString(version);
  // The cut comes before "&" is doubled, so the limit counts visible characters and no "&&" pair
  // is split. A version of 45 characters keeps 39 and gains an ellipsis, 40 in all.
  if (shown.size() > kMaxShownVersion) shown = shown.left(kMaxShownVersion - 1) + QChar(0x2026);
  // A button reads "&" as a shortcut mark; the service's text is shown as it is.
  shown.replace(QLatin1Char('&'), QLatin1String("&&"));
  return QStringLiteral("Update Available! - ") + shown;
}

VersionLine::VersionLine(const core::Observable<core::UpdateState>& updates,
                         std::function<void()> openPage, QWidget* parent)
    : QWidget(parent),
      version_(new QLabel),
      link_(new QPushButton),
      openPage_(std::move(openPage)) {
  setObjectName(QStringLiteral("versionLine"));
  const QFont font = textFont(TextStyle::small, kVersionPixelSize);
  version_->setTextFormat(Qt::PlainText);
  // The length is passed along with the pointer, so the text need not end in a null character.
  version_->setText(
      QStringLiteral("Version: ") +
      QString::fromUtf8(core::kAppVersion.data(), static_cast<int>(core::kAppVersion.size())));
  version_->setFont(font);
  version_->setStyleSheet(
      QStringLiteral("color: %1;").arg(colorName(colors::withOpacity(colors::onSurface, 0.4))));
  link_->setFlat(true);
  link_->setFont(font);
  link_->setCursor(Qt::PointingHandCursor);
  link_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; padding: 0 6px; }")
                           .arg(colorName(colors::secondary)));
  link_->hide();
  connect(link_, &QPushButton::clicked, this,
          [this] { callGuarded("the update link", openPage_); });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(12, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(version_);
  layout->addWidget(link_);

  // Subscribes only once both widgets are set up, because the callback changes the link.
  subscription_ = updates.subscribe([this](const core::UpdateState& state) { show(state); });
  show(updates.value());
}

void VersionLine::show(const core::UpdateState& state) {
  // Both conditions are needed: the flag alone would leave no version to dereference below. When
  // either fails the link is hidden and its old text stays unused.
  const bool available = state.updateAvailable && state.latestVersion.has_value();
  if (available) link_->setText(updateLinkText(*state.latestVersion));
  link_->setVisible(available);
}

}  // namespace nrv::ui
