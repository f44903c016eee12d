/*
 * Builds the widgets once, after which two subscriptions drive them: metadata changes go to
 * showMetadata, which redraws the text view, and source changes go to showSource, which only shows
 * or hides it. The paths are independent, so metadata is drawn even while the view is hidden.
 */
#include "ui/metadata/metadata_panel.h"

#include "ui/controls/transparent_scroll_area.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/metadata/metadata_text.h"
#include "ui/theme/text_styles.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

namespace nrv::ui {
namespace {

constexpr int kTitlePixelSize = 35;
constexpr int kMetadataPixelSize = 15;
constexpr int kMetadataHeight = 300;

}  // namespace

MetadataPanel::MetadataPanel(const MetadataHolder& metadata, const SelectedSourceHolder& source,
                             QWidget* parent)
    : QWidget(parent), sourceInfo_(new PanelSlot), ndiView_(new QPlainTextEdit) {
  setObjectName(QStringLiteral("metadataPanel"));
  auto* title = new QLabel(QStringLiteral("Metadata"));
  title->setFont(textFont(TextStyle::base, kTitlePixelSize));
  title->setStyleSheet(QStringLiteral("color: white;"));

  ndiView_->setObjectName(QStringLiteral("ndiMetadataView"));
  ndiView_->setReadOnly(true);
  ndiView_->setFixedHeight(kMetadataHeight);
  ndiView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  ndiView_->setFont(textFont(TextStyle::base, kMetadataPixelSize));
  ndiView_->setStyleSheet(
      QStringLiteral("QPlainTextEdit { color: white; background: transparent; }"));

  auto* column = new QWidget;
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(0, 0, 0, 0);
  columnLayout->addWidget(sourceInfo_);
  columnLayout->addWidget(ndiView_);
  columnLayout->addStretch(1);
  auto* scroll = new TransparentScrollArea(Qt::Vertical);
  scroll->setContent(column);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(scroll, 1);

  // The direct calls below fill the panel from the values already held. showSource has to come
  // after the layout work: Qt would open a visible widget without a parent as a window of its own.
  metadataChanges_ = metadata.subscribe(
      [this](const std::optional<core::MetadataSnapshot>& next) { showMetadata(next); });
  sourceChanges_ =
      source.subscribe([this](const input::SelectedSource& next) { showSource(next); });
  showMetadata(metadata.value());
  showSource(source.value());
}

// shownText_ starts without a value, so the first call draws even an empty text. It is also set
// when the reader refused the text and the view stayed blank, so a repeat of that text is not
// parsed and reported again.
void MetadataPanel::showMetadata(const std::optional<core::MetadataSnapshot>& metadata) {
  std::string text = metadata ? metadata->text : std::string(kNoMetadataText);
  if (shownText_ == text) return;  // only its time changed
  ndiView_->clear();
  QTextCursor cursor(ndiView_->document());
  // The edit block turns the inserts into one document change instead of one per run.
  cursor.beginEditBlock();
  for (const MetadataRun& run : buildMetadataText(metadata)) {
    QTextCharFormat format;
    format.setForeground(run.colour);
    cursor.insertText(run.text, format);  // plain text: nothing of the sender's is markup
  }
  cursor.endEditBlock();
  shownText_ = std::move(text);
}

void MetadataPanel::showSource(const input::SelectedSource& source) {
  ndiView_->setVisible(source && source->kind() == input::SourceKind::ndi);
}

}  // namespace nrv::ui
