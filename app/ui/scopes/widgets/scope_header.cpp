#include "ui/scopes/widgets/scope_header.h"

#include "ui/scopes/widgets/scope_kind_selector.h"

#include <QHBoxLayout>

namespace nrv::ui {

ScopeHeader::ScopeHeader(const QStringList& labels, QWidget* trailing, QWidget* parent)
    : QWidget(parent), selector_(new ScopeKindSelector(labels)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch(1);
  row->addWidget(selector_);
  // Both spaces stretch alike, so the selector stays centred whatever the trailing control's size.
  auto* end = new QHBoxLayout;
  end->addStretch(1);
  end->addWidget(trailing, 0, Qt::AlignVCenter);
  row->addLayout(end, 1);
}

}  // namespace nrv::ui
