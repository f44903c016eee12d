/*
 * Builds a fixed-width column that swaps between a message and a scrolling list of row widgets.
 * The constructor lays out the header, the message label and the list once; later calls change
 * just the label and the rows. showEmpty and showRows both begin with clearRows, so old rows never
 * mix with new content. The list layout itself is the record of the rows: rows() reads them back
 * from it, and no second container has to be kept in step.
 */
#include "ui/dialogs/source_selector/source_column.h"

#include "ui/theme/text_styles.h"
#include "ui/toolbar/beta_badge.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

constexpr int kHeaderMargin_px = 8;
constexpr int kEmptyMaxHeight_px = 200;

// The plain-text format stops Qt from reading markup in whatever string the label is given, now or
// in a later setText.
QLabel* plainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  return label;
}

}  // namespace

// Members initialise in their declaration order, which must keep header_ before title_ and list_
// before listLayout_, as each second one is built on the first.
SourceColumn::SourceColumn(const QString& title, Badge badge, QWidget* parent)
    : QWidget(parent),
      header_(new QWidget),
      title_(plainLabel(title, header_)),
      empty_(plainLabel({}, this)),
      list_(new QWidget),
      listLayout_(new QVBoxLayout(list_)) {
  setFixedWidth(kSourceColumnWidth_px);
  header_->setObjectName(QStringLiteral("sourceColumnHeader"));
  header_->setAttribute(Qt::WA_StyledBackground);
  header_->setStyleSheet(
      QStringLiteral("QWidget#sourceColumnHeader { background-color: #050505; }"));
  header_->setFixedWidth(kSourceColumnWidth_px);
  title_->setFont(textFont(TextStyle::medium));
  auto* headerLayout = new QVBoxLayout(header_);
  headerLayout->setContentsMargins(kHeaderMargin_px, kHeaderMargin_px, kHeaderMargin_px,
                                   kHeaderMargin_px);
  headerLayout->addWidget(title_);

  empty_->setObjectName(QStringLiteral("sourceColumnEmpty"));
  empty_->setFont(textFont(TextStyle::small));
  empty_->setFixedWidth(kSourceColumnWidth_px);
  empty_->setMaximumHeight(kEmptyMaxHeight_px);

  listLayout_->setContentsMargins(0, 0, 0, 0);
  listLayout_->setSpacing(0);
  // This stretch stays the last item: it pushes a short list to the top, and showRows relies on it
  // when inserting at count() - 1.
  listLayout_->addStretch(1);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(list_);
  scroll->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(badge == Badge::beta ? new BetaBadge(header_) : header_);
  column->addWidget(empty_);
  column->addWidget(scroll, 1);
}

QString SourceColumn::title() const { return title_->text(); }
// isHidden looks at the label's own state, so the answer does not depend on the dialog being on
// screen.
bool SourceColumn::isShowingEmpty() const { return !empty_->isHidden(); }
QString SourceColumn::emptyText() const { return empty_->text(); }

std::vector<QWidget*> SourceColumn::rows() const {
  std::vector<QWidget*> rows;
  for (int i = 0; i < listLayout_->count(); ++i) {
    if (QWidget* row = listLayout_->itemAt(i)->widget()) {
      rows.push_back(row);
    }
  }
  return rows;
}

void SourceColumn::showEmpty(const QString& text) {
  clearRows();
  empty_->setText(text);
  empty_->show();
}

// Expects newly made widgets: a row already in the column would be scheduled for deletion by
// clearRows before it is inserted again.
void SourceColumn::showRows(const std::vector<QWidget*>& rows) {
  clearRows();
  empty_->hide();
  for (QWidget* row : rows) {
    listLayout_->insertWidget(listLayout_->count() - 1, row);  // above the closing stretch
  }
}

// Walks the copy that rows() returns, since removing items shifts the layout's indexes. Deletion
// is deferred because a row may be the sender of the signal being handled; hiding it keeps it off
// the screen until then.
void SourceColumn::clearRows() {
  for (QWidget* row : rows()) {
    listLayout_->removeWidget(row);
    row->hide();
    row->deleteLater();
  }
}

}  // namespace nrv::ui
