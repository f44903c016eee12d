#pragma once
// The source information table at the top of the metadata panel: one line per fact of the open
// source, a white label and a value coloured by its type, the two sharing the width equally.
// It follows the selected source and its statistics; no rows while no source is open.
#include "ui/metadata/source_info_rows.h"

#include "core/observable/observable.h"

#include <QWidget>

class QGridLayout;

namespace nrv::ui {

class SourceInfoPanel : public QWidget {
  Q_OBJECT

 public:
  SourceInfoPanel(const core::Observable<input::SelectedSource>& source,
                  const core::Observable<core::SourceStats>& stats, QWidget* parent = nullptr);

  const std::vector<SourceInfoRow>& rows() const { return shown_; }

 private:
  void rebuild();

  const core::Observable<input::SelectedSource>& source_;
  const core::Observable<core::SourceStats>& stats_;
  QGridLayout* grid_;
  std::vector<SourceInfoRow> shown_;
  core::Subscription sourceChanges_;
  core::Subscription statsChanges_;
};

}  // namespace nrv::ui
