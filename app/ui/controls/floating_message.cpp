/*
 * Shows one reusable frame over its host. showMessage fills in the text, colours and action, sizes
 * and places the frame and starts the timer. The timer, the close button and the action button all
 * end in dismiss, and an event filter on the host keeps the frame in position when the host is
 * resized.
 */
#include "ui/controls/floating_message.h"

#include "ui/controls/guarded_call.h"
#include "ui/theme/icons.h"
#include "ui/theme/text_styles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace nrv::ui {
namespace {

constexpr int bottomMargin_px = 16;
constexpr int closeIcon_px = 20;

// Word wrap breaks only between words; a zero-width space after each separator lets a long
// path or key path ("/home/.../config.json") wrap too, where it would otherwise be cut.
QString withBreakChances(const QString& text) {
  QString shown;
  // The extra eighth is only an estimate of the number of separators; with more of them the string
  // just grows.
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

FloatingMessage::FloatingMessage(QWidget* host)
    : QFrame(host),
      label_(new QLabel(this)),
      actionButton_(new QPushButton(this)),
      close_(new QToolButton(this)),
      timeout_(new QTimer(this)) {
  setObjectName(QStringLiteral("floatingMessage"));
  setFixedWidth(width_px);
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(true);
  label_->setFont(textFont(TextStyle::small));
  label_->setStyleSheet(QStringLiteral("color: white;"));
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  close_->setIcon(QIcon(iconPixmap(Icon::close, closeIcon_px, Qt::white, devicePixelRatioF())));
  close_->setAutoRaise(true);
  close_->setToolTip(QStringLiteral("Close"));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 4, 4, 4);
  row->addWidget(label_, 1);
  row->addWidget(actionButton_);
  row->addWidget(close_);

  timeout_->setSingleShot(true);
  connect(timeout_, &QTimer::timeout, this, &FloatingMessage::dismiss);
  connect(close_, &QAbstractButton::clicked, this, &FloatingMessage::dismiss);
  // Connected once for all messages: action_ is read at the click, so it is the current message's
  // action that runs.
  connect(actionButton_, &QPushButton::clicked, this, [this] {
    dismiss();
    callGuarded("the action of a message", action_);
  });
  host->installEventFilter(this);
  // An explicit hide keeps the frame from appearing together with its host, as a child widget
  // otherwise would.
  hide();
}

void FloatingMessage::showMessage(const QString& text, const QColor& background,
                                  std::optional<Action> action) {
  background_ = background;
  // The object name in the selector keeps the background off the label and the buttons. name()
  // gives #rrggbb, so the colour's alpha is dropped.
  setStyleSheet(QStringLiteral("QFrame#floatingMessage { background-color: %1; border-radius: "
                               "8px; }")
                    .arg(background.name()));
  // Kept apart from the label's text, which has extra characters: "a/b" is 3 long here and 4 in
  // the label.
  text_ = text;
  label_->setText(withBreakChances(text));
  actionButton_->setVisible(action.has_value());
  // A message without an action clears the previous one's callback.
  action_ = action ? action->run : std::function<void()>();
  if (action) {
    actionButton_->setText(action->text);
    actionButton_->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; border: none; "
                       "padding: 6px 10px; }")
            .arg(action->background.name()));
  }
  // adjustSize() would take the label's own guess of its width: at the fixed width the wrapped
  // text needs its height for that width.
  layout()->activate();
  resize(width_px, std::max(sizeHint().height(), heightForWidth(width_px)));
  place();
  show();
  raise();
  // Starting a running timer restarts it, so a newer message gets its full time.
  timeout_->start(shown_ms);
}

void FloatingMessage::dismiss() {
  timeout_->stop();
  hide();
}

bool FloatingMessage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) place();
  return QFrame::eventFilter(watched, event);
}

void FloatingMessage::place() {
  const QWidget* host = parentWidget();
  // In a host of 1000 x 700, a message 60 high goes to x = (1000 - 400) / 2 = 300 and y = 700 - 60
  // - 16 = 624.
  move((host->width() - width()) / 2, host->height() - height() - bottomMargin_px);
}

}  // namespace nrv::ui
