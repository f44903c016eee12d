#pragma once
// The colour-picker help side panel: the title, how to place and remove markers, and one row
// per marker in the order they were placed, with its sampled RGBA and Y'CbCr values and a
// button that removes it.
#include "core/state/color_picker_data.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace nrv::ui {

class ColorPickerHelp : public QWidget {
  Q_OBJECT

 public:
  explicit ColorPickerHelp(QWidget* parent = nullptr);

  // Rebuilds the rows when the markers or their values change.
  void setData(const core::ColorPickerData& data);
  void setRemoveAction(std::function<void(int markerNumber)> remove) {
    remove_ = std::move(remove);
  }
  void setCloseAction(std::function<void()> close) { close_ = std::move(close); }

  // The rich text of a marker's two lines.
  static QString markerRowText(int markerNumber, const core::PixelColor& color);

 private:
  QWidget* markerRow(int markerNumber, const core::ColorPickerMarkerData& marker);

  std::vector<std::pair<int, QLabel*>> rowTexts_;  // each row's marker and its text
  bool built_ = false;
  QVBoxLayout* rows_;
  std::function<void(int)> remove_;
  std::function<void()> close_;
};

}  // namespace nrv::ui
