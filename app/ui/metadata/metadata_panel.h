#pragma once
// The metadata side panel: the title "Metadata" over a scrolling column that holds the source
// information and, only while the open source is an NDI sender, the sender's XML metadata as
// coloured plain text (300 high, text size 15). The metadata is drawn again whenever its text
// changes.
#include "core/observable/observable.h"
#include "core/state/metadata_snapshot.h"
#include "input/sources/source_model.h"

#include <QWidget>

#include <optional>
#include <string>

class QPlainTextEdit;

namespace nrv::ui {

class PanelSlot;

using MetadataHolder = core::Observable<std::optional<core::MetadataSnapshot>>;
using SelectedSourceHolder = core::Observable<input::SelectedSource>;

class MetadataPanel : public QWidget {
  Q_OBJECT

 public:
  MetadataPanel(const MetadataHolder& metadata, const SelectedSourceHolder& source,
                QWidget* parent = nullptr);

  // Where the source information goes (above the NDI metadata).
  PanelSlot* sourceInfo() const { return sourceInfo_; }
  // The NDI metadata view; hidden while the open source is not an NDI sender.
  QPlainTextEdit* ndiMetadataView() const { return ndiView_; }

 private:
  void showMetadata(const std::optional<core::MetadataSnapshot>& metadata);
  void showSource(const input::SelectedSource& source);

  PanelSlot* sourceInfo_;
  QPlainTextEdit* ndiView_;
  std::optional<std::string> shownText_;  // the text last drawn; none before the first
  core::Subscription metadataChanges_;
  core::Subscription sourceChanges_;
};

}  // namespace nrv::ui
