/*
 * A small top-level pop-up that asks for a name and passes it to the `Create` function it was
 * given. The button and the Return key both lead to confirm(), which hides the pop-up on success
 * and otherwise shows the message that came back. The pop-up is built once and reused, so
 * openBeside() resets it each time.
 */
#include "ui/dialogs/stills_browser/new_folder_popup.h"

#include "ui/theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace nrv::ui {

NewFolderPopup::NewFolderPopup(Create create, QWidget* parent)
    : QFrame(parent, Qt::Popup),
      create_(std::move(create)),
      field_(new QLineEdit),
      confirm_(new QToolButton),
      error_(new QLabel) {
  setFixedWidth(popupWidth);
  setFrameShape(QFrame::StyledPanel);
  field_->setPlaceholderText(QStringLiteral("Enter Directory Name"));
  confirm_->setIcon(QIcon(iconPixmap(Icon::confirm, 20, Qt::white, devicePixelRatioF())));
  confirm_->setToolTip(QStringLiteral("Create Directory"));
  confirm_->setEnabled(false);
  error_->setTextFormat(Qt::PlainText);
  error_->setStyleSheet(QStringLiteral("color: #F44336;"));
  error_->hide();

  auto* row = new QHBoxLayout;
  row->addWidget(field_, 1);
  row->addWidget(confirm_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->addLayout(row);
  column->addWidget(error_);

  connect(field_, &QLineEdit::textChanged, this,
          [this](const QString& text) { confirm_->setEnabled(!text.isEmpty()); });
  connect(field_, &QLineEdit::returnPressed, this, [this] { confirm(); });
  connect(confirm_, &QToolButton::clicked, this, [this] { confirm(); });
}

void NewFolderPopup::openBeside(QWidget* anchor) {
  field_->clear();
  error_->hide();
  // The size is worked out again after the error is hidden, since a message from the last use had
  // made the pop-up taller.
  adjustSize();
  // A pop-up is a window of its own, so move() needs screen coordinates.
  move(anchor->mapToGlobal(QPoint(anchor->width(), 0)));
  show();
  field_->setFocus();
}

void NewFolderPopup::confirm() {
  const std::string name = field_->text().toStdString();
  // Return reaches this point even while the button is disabled, so an empty name is stopped here
  // too.
  if (name.empty()) return;
  const imaging::FolderCreation creation = create_(name);
  if (creation.outcome == imaging::FolderCreation::Outcome::created) {
    hide();
    return;
  }
  // The error stays until the pop-up closes, as the name is typed again.
  error_->setText(QString::fromStdString(creation.message));
  error_->show();
}

}  // namespace nrv::ui
