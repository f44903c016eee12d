#pragma once
// The options of one waveform kind: scale labels and lines on or off, and the scale in percent
// or in 8-bit code values. It shows what it is given and reports what the user asks for.
#include "ui/scopes/widgets/popup_surface.h"

#include "core/settings/settings_enums.h"

#include <functional>
#include <optional>

class QPushButton;

namespace nrv::ui {

class CheckTile;

inline constexpr int kWaveformPopupWidth = 150;

struct WaveformOptionsValues {
  bool labelsEnabled = true;
  bool linesEnabled = true;
  core::WFScaleTypes scaleType = core::WFScaleTypes::percentage;

  friend bool operator==(const WaveformOptionsValues&, const WaveformOptionsValues&) = default;
};

class WaveformOptionsPopup : public PopupSurface {
  Q_OBJECT

 public:
  explicit WaveformOptionsPopup(QWidget* parent = nullptr);

  void setValues(const WaveformOptionsValues& values);

  void setOnLabelsChanged(std::function<void(std::optional<bool>)> handler);
  void setOnLinesChanged(std::function<void(std::optional<bool>)> handler);
  void setOnScaleTypeChosen(std::function<void(core::WFScaleTypes)> handler) {
    onScaleType_ = std::move(handler);
  }

  CheckTile* labelsTile() const { return labels_; }
  CheckTile* linesTile() const { return lines_; }
  QPushButton* scaleButton(core::WFScaleTypes scaleType) const;

 private:
  CheckTile* labels_;
  CheckTile* lines_;
  QPushButton* percent_;
  QPushButton* bits_;
  std::function<void(core::WFScaleTypes)> onScaleType_;
};

}  // namespace nrv::ui
