#pragma once
// The settings side panel: false colour (preset or colormap file), zebra, the scopes' colour
// space, focus assist, audio, logging and the keyboard-shortcuts entry. It shows the settings,
// the audio devices and the colormap files as they are, and hands every change to its actions.
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "ui/menus/settings_menu_actions.h"

#include "core/observable/subscription.h"

class QPushButton;

namespace nrv::core {
struct StateHolders;
}
namespace nrv::imaging {
class UserFileLists;
}

namespace nrv::ui {

class MenuDropdown;
class MenuSwitch;
class OpenFolderButton;
class ValueSlider;

class SettingsMenu : public QWidget {
  Q_OBJECT

 public:
  // `files` is started (listed and followed) right after the panel is made.
  SettingsMenu(SettingsMenuServices services, imaging::UserFileLists& files,
               QWidget* parent = nullptr);
  ~SettingsMenu() override;

  SettingsMenuActions& actions() const { return *actions_; }

  QPushButton* presetButton() const { return presetButton_; }
  QPushButton* fileButton() const { return fileButton_; }
  MenuDropdown* presetDropdown() const { return presetDropdown_; }
  MenuDropdown* colormapDropdown() const { return colormapDropdown_; }
  ValueSlider* zebraSlider() const { return zebra_; }
  MenuDropdown* colorSpaceDropdown() const { return colorSpace_; }
  MenuDropdown* edgeDropdown() const { return edge_; }
  QWidget* peakingColourRow() const { return colourRow_; }
  ValueSlider* peakingThresholdSlider() const { return threshold_; }
  ValueSlider* peakingGainSlider() const { return gain_; }
  MenuSwitch* metersSwitch() const { return meters_; }
  MenuSwitch* outputSwitch() const { return output_; }
  MenuDropdown* audioApiDropdown() const { return audioApi_; }
  MenuDropdown* audioDeviceDropdown() const { return audioDevice_; }
  MenuSwitch* loggingSwitch() const { return logging_; }
  QPushButton* shortcutsEntry() const { return shortcuts_; }
  // The open peaking colour dialog, or null.
  QDialog* peakingColourDialog() const { return colourDialog_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildFalseColour();
  QWidget* buildFocusAssist();
  QWidget* buildAudio();
  void showSettings();
  void showAudioDevices();
  void showColormapFiles();
  void openColourDialog();

  core::StateHolders& state_;
  std::unique_ptr<SettingsMenuActions> actions_;
  imaging::UserFileLists& files_;

  QPushButton* presetButton_;
  QPushButton* fileButton_;
  MenuDropdown* presetDropdown_;
  QWidget* fileRow_;
  MenuDropdown* colormapDropdown_;
  OpenFolderButton* colormapFolder_;
  ValueSlider* zebra_;
  MenuDropdown* colorSpace_;
  MenuDropdown* edge_;
  QWidget* colourRow_;
  QWidget* swatch_;
  ValueSlider* threshold_;
  ValueSlider* gain_;
  MenuSwitch* meters_;
  MenuSwitch* output_;
  MenuDropdown* audioApi_;
  MenuDropdown* audioDevice_;
  MenuSwitch* logging_;
  QPushButton* shortcuts_;
  QPointer<QDialog> colourDialog_;

  core::Subscription settingsWatch_;
  core::Subscription audioWatch_;
  core::Subscription colormapWatch_;
};

}  // namespace nrv::ui
