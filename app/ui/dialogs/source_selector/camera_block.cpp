/*
 * Builds a camera's header and, below it, a reveal holding a row for each mode. Pressing the
 * header only emits the camera's position; the block opens or closes when setExpanded() is called.
 * Pressing a supported mode hands a complete choice to the handler. The rows are made once from
 * the camera passed in and do not follow later changes to it.
 */
#include "ui/dialogs/source_selector/camera_block.h"

#include "ui/controls/guarded_call.h"
#include "ui/dialogs/source_selector/camera_mode_text.h"
#include "ui/dialogs/source_selector/source_column.h"
#include "ui/dialogs/source_selector/source_row_button.h"
#include "ui/toolbar/clip_reveal.h"

#include <QVBoxLayout>

namespace nrv::ui {
namespace {

QVBoxLayout* tightColumn(QWidget* owner) {
  auto* column = new QVBoxLayout(owner);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  return column;
}

}  // namespace

CameraBlock::CameraBlock(const input::CameraSource& camera, std::int64_t position, bool expanded,
                         ChoiceHandler onChoice, QWidget* parent)
    : QWidget(parent),
      position_(position),
      header_(SourceRowButton::withName(QString::fromStdString(camera.device.name))) {
  header_->setFixedWidth(kSourceColumnWidth_px);
  connect(header_, &QAbstractButton::clicked, this, [this] { emit headerPressed(position_); });

  // Every media type of every stream, in stream order, without stream headings.
  auto* list = new QWidget;
  auto* listLayout = tightColumn(list);
  const auto& streams = camera.device.streams;
  for (std::size_t s = 0; s < streams.size(); ++s) {
    const auto& types = streams[s].mediaTypes;
    for (std::size_t m = 0; m < types.size(); ++m) {
      auto* row = new SourceRowButton(cameraModeRuns(types[m]), kCameraModeIndent_px);
      if (isSupportedCameraFormat(types[m].format)) {
        // The choice holds the media type as well as the indices, so the side that opens it can
        // tell whether that mode is still at that place.
        const CameraChoice choice{camera.device.name, position_, static_cast<std::int64_t>(s),
                                  static_cast<std::int64_t>(m), types[m]};
        connect(row, &QAbstractButton::clicked, this, [onChoice, choice] {
          callGuarded("choosing a camera mode", onChoice, SourceChoice(choice));
        });
      } else {
        row->setEnabled(false);
      }
      listLayout->addWidget(row);
      // Disabled rows are kept too, and the numbering runs on across streams: after a first stream
      // with two modes, the next stream starts at row 2.
      modeRows_.push_back(row);
    }
  }
  modes_ = new ClipReveal(ClipReveal::Axis::height, list, kCameraModesReveal_ms);
  modes_->setShown(expanded, false);

  auto* column = tightColumn(this);
  column->addWidget(header_);
  column->addWidget(modes_);
}

void CameraBlock::setExpanded(bool expanded, bool animate) { modes_->setShown(expanded, animate); }

bool CameraBlock::isExpanded() const { return modes_->isShown(); }

}  // namespace nrv::ui
