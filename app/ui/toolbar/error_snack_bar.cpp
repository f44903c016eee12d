#include "ui/toolbar/error_snack_bar.h"

#include "ui/controls/guarded_call.h"
#include "ui/theme/text_styles.h"
#include "ui/toolbar/toolbar_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace nrv::ui {
namespace {

constexpr int kBottomMargin_px = 16;

// Word wrap breaks only between words; a zero-width space after each separator lets a long
// path or key path ("/home/.../config.json") wrap too, where it would otherwise be cut.
QString withBreakChances(const QString& text) {
  QString shown;
  shown.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    shown += c;
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('_') ||
        c == QLatin1Char('.')) {
      shown += QChar(0x200B);
    }
  }
  return shown;
}

}  // namespace

ErrorSnackBar::ErrorSnackBar(QWidget* host)
    : QFrame(host),
      message_(new QLabel(this)),
      openLogs_button_(new QPushButton(QStringLiteral("Open Logs"), this)),
      close_(new ToolbarButton(this)),
      timeout_(new QTimer(this)) {
  setObjectName(QStringLiteral("errorSnackBar"));
  setStyleSheet(QStringLiteral(
      "QFrame#errorSnackBar { background-color: #F44336; border-radius: 8px; }"
      "QPushButton { background-color: #FF5252; color: white; border: none; padding: 6px 10px; }"));
  setFixedWidth(kSnackBarWidth_px);
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setFont(textFont(TextStyle::small));
  message_->setStyleSheet(QStringLiteral("color: white;"));
  close_->setState(ToolbarButtonState{.tooltip = {}, .icon = Icon::close});

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 4, 4, 4);
  row->addWidget(message_, 1);
  row->addWidget(openLogs_button_);
  row->addWidget(close_);

  timeout_->setSingleShot(true);
  connect(timeout_, &QTimer::timeout, this, &ErrorSnackBar::dismiss);
  connect(close_, &QAbstractButton::clicked, this, &ErrorSnackBar::dismiss);
  connect(openLogs_button_, &QPushButton::clicked, this, [this] {
    dismiss();
    callGuarded("the Open Logs action", openLogs_);
  });
  host->installEventFilter(this);
  hide();
}

void ErrorSnackBar::showMessage(const QString& message) {
  messageText_ = message;
  message_->setText(withBreakChances(message));
  // adjustSize() would take the label's own guess of its width: at the bar's fixed width the
  // wrapped text needs its height for that width.
  layout()->activate();
  resize(kSnackBarWidth_px, std::max(sizeHint().height(), heightForWidth(kSnackBarWidth_px)));
  place();
  show();
  raise();
  timeout_->start(kSnackBarShown_ms);
}

void ErrorSnackBar::dismiss() {
  timeout_->stop();
  hide();
}

QString ErrorSnackBar::message() const { return messageText_; }

bool ErrorSnackBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    place();
  }
  return QFrame::eventFilter(watched, event);
}

void ErrorSnackBar::place() {
  const QWidget* host = parentWidget();
  move((host->width() - width()) / 2, host->height() - height() - kBottomMargin_px);
}

}  // namespace nrv::ui
