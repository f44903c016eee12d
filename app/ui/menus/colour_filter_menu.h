#pragma once
// The colour filter and LUT side panel: the filter's switch, its preset matrices and the matrix
// cell by cell; the 3D LUT's switch, the LUT file among those of the LUT folder, and its
// intensity. Every change replaces the settings by a copy with the one field changed, which the
// settings holder saves; the picture canvas follows the filter fields and the LUT control the
// LUT fields, so the picture and the renderer change at once.
#include <QWidget>

#include <optional>

#include "core/observable/subscription.h"

class QLabel;

namespace nrv::core {
struct StateHolders;
}
namespace nrv::imaging {
class UserFileLists;
}

namespace nrv::ui {

class MatrixEditor;
class MenuDropdown;
class MenuSwitch;
class OpenFolderButton;
class ValueSlider;

inline constexpr double kLutIntensityDefault = 1.0;

class ColourFilterMenu : public QWidget {
  Q_OBJECT

 public:
  // `files` is started (the LUT folder made, listed and followed) right after the panel is made.
  ColourFilterMenu(core::StateHolders& state, imaging::UserFileLists& files,
                   QWidget* parent = nullptr);
  // A focused cell commits when it loses the focus, which also happens while the child widgets
  // are destroyed: by then this menu is no longer one, so its handler goes first.
  ~ColourFilterMenu() override;

  MenuSwitch* filterSwitch() const { return filter_; }
  MenuDropdown* presetDropdown() const { return presets_; }
  MatrixEditor* matrix() const { return matrix_; }
  MenuSwitch* lutSwitch() const { return lut_; }
  MenuDropdown* lutDropdown() const { return lutFiles_; }
  ValueSlider* intensitySlider() const { return intensity_; }
  std::optional<int> selectedPreset() const { return selectedPreset_; }

  void choosePreset(int position);
  void commitCell(int index, double value);
  void chooseLut(int position);
  void setIntensity(double intensity);

 private:
  void showSettings();
  void showLutFiles();
  // A LUT change is done: the still is rendered again.
  void announceRenderChange();

  core::StateHolders& state_;
  imaging::UserFileLists& files_;
  std::optional<int> selectedPreset_;

  MenuSwitch* filter_;
  MenuDropdown* presets_;
  MatrixEditor* matrix_;
  MenuSwitch* lut_;
  OpenFolderButton* lutFolder_;
  MenuDropdown* lutFiles_;
  ValueSlider* intensity_;

  core::Subscription settingsWatch_;
  core::Subscription lutWatch_;
};

}  // namespace nrv::ui
