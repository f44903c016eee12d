/*
 * Builds the top row of an information dialog as a free layout and wires its close button to the
 * dialog's reject. The icon, title and button are created without a parent and get one when the
 * caller adds the returned layout to the layout installed on a dialog.
 */
#include "ui/dialogs/information/dialog_title_row.h"

#include "ui/theme/text_styles.h"
#include "ui/toolbar/toolbar_button.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>

namespace nrv::ui {
namespace {

constexpr int titleIcon_px = 35;
constexpr QColor closeGrey{0x9E, 0x9E, 0x9E};

}  // namespace

DialogTitleRow dialogTitleRow(QDialog& dialog, Icon icon, const QString& title) {
  auto* iconLabel = new QLabel;
  iconLabel->setPixmap(iconPixmap(icon, titleIcon_px, Qt::white, dialog.devicePixelRatioF()));
  iconLabel->setFixedSize(titleIcon_px, titleIcon_px);
  auto* titleLabel = new QLabel(title);
  titleLabel->setObjectName(QStringLiteral("dialogTitle"));
  titleLabel->setTextFormat(Qt::PlainText);
  titleLabel->setFont(textFont(TextStyle::base));
  titleLabel->setStyleSheet(QStringLiteral("color: white;"));
  auto* close = new ToolbarButton;
  close->setObjectName(QStringLiteral("dialogCloseButton"));
  ToolbarButtonState state{.tooltip = {}, .icon = Icon::close};
  state.inactiveColour = closeGrey;
  close->setState(state);
  // Rejecting hides the dialog and emits finished, so the button ends a dialog in the same way as
  // the Escape key.
  QObject::connect(close, &QAbstractButton::clicked, &dialog, &QDialog::reject);

  auto* row = new QHBoxLayout;
  row->addWidget(iconLabel);
  row->addStretch(1);
  row->addWidget(titleLabel);
  row->addStretch(1);
  row->addWidget(close);
  return {row, close};
}

}  // namespace nrv::ui
