#pragma once
// The header row of a scope panel: the kind selector centred between two flexible spaces, and a
// control (the options button) at the right end of the second space.
#include <QWidget>

namespace nrv::ui {

class ScopeKindSelector;

class ScopeHeader : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of `trailing`.
  ScopeHeader(const QStringList& labels, QWidget* trailing, QWidget* parent = nullptr);

  ScopeKindSelector* selector() const { return selector_; }

 private:
  ScopeKindSelector* selector_;
};

}  // namespace nrv::ui
