/*
 * Builds the colour filter and LUT menu and keeps its controls in step with the application
 * settings. A control's callback writes through state_.settings.update, and the subscription then
 * calls showSettings, which refreshes the controls from the stored values. The selected preset is
 * the exception: it lives only in selectedPreset_, while the settings hold just the matrix. The
 * LUT dropdown is filled from the folder listing and refreshed when either the listing or the
 * settings change.
 */
#include "ui/menus/colour_filter_menu.h"

#include "ui/controls/guarded_call.h"
#include "ui/controls/open_folder_button.h"
#include "ui/controls/value_slider.h"
#include "ui/menus/colour_filter_presets.h"
#include "ui/menus/matrix_editor.h"
#include "ui/menus/menu_widgets.h"
#include "ui/menus/settings_menu_actions.h"
#include "ui/shortcuts/key_labels.h"
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/theme/theme_colors.h"

#include "core/settings/record_text.h"
#include "core/state/state_holders.h"
#include "imaging/lut/user_file_lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace nrv::ui {
namespace {

constexpr int kShortcutTooltipWait_ms = 333;

}  // namespace

ColourFilterMenu::ColourFilterMenu(core::StateHolders& state, imaging::UserFileLists& files,
                                   QWidget* parent)
    : QWidget(parent), state_(state), files_(files) {
  setObjectName(QStringLiteral("colourFilterMenu"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(10);
  layout->addWidget(menuTitle(QStringLiteral("Color Filter | LUTs"), 25));

  filter_ = new MenuSwitch(QStringLiteral("Enable Colorfilter"));
  filter_->setOnToggled([this](bool on) {
    state_.settings.update([on](core::AppSettings next) {
      next.colorFilterEnabled = on;
      return next;
    });
  });
  layout->addWidget(filter_);

  auto* presetRow = new QHBoxLayout;
  QLabel* custom = menuFieldLabel(QStringLiteral("Custom Filter"));
  custom->setAlignment(Qt::AlignCenter);
  custom->setFixedWidth(150);
  presets_ = new MenuDropdown;
  presets_->setFixedWidth(150);
  QStringList names;
  for (const ColourFilterPreset& preset : colourFilterPresets())
    names.push_back(QString::fromStdString(preset.name));
  // Position -1 selects nothing until a preset is picked here, even if the stored matrix happens
  // to equal one.
  presets_->setItems(names, {}, -1);
  presets_->setOnChosen([this](int position) { choosePreset(position); });
  presetRow->addWidget(custom);
  presetRow->addWidget(presets_);
  layout->addLayout(presetRow);

  matrix_ = new MatrixEditor;
  matrix_->setOnCommit([this](int index, double value) { commitCell(index, value); });
  layout->addWidget(matrix_);
  layout->addWidget(menuDivider());

  lut_ = new MenuSwitch(QStringLiteral("Enable 3D LUT"));
  const std::array<Qt::Key, 1> keys{Qt::Key_L};
  (new ShortcutTooltip(lut_, kShortcutTooltipWait_ms))
      ->setText(shortcutTooltipText(QStringLiteral("Toggle 3D LUT"), keys));
  // The LUT control follows lutEnabled and switches both renderer instances.
  lut_->setOnToggled([this](bool on) {
    state_.settings.update([on](core::AppSettings next) {
      next.lutEnabled = on;
      return next;
    });
    announceRenderChange();
  });
  layout->addWidget(lut_);

  auto* lutRow = new QHBoxLayout;
  lutFolder_ = new OpenFolderButton;
  lutFiles_ = new MenuDropdown;
  lutFiles_->setOnChosen([this](int position) { chooseLut(position); });
  lutRow->addWidget(lutFolder_);
  lutRow->addWidget(lutFiles_, 1);
  layout->addLayout(lutRow);

  intensity_ = new ValueSlider(colors::sliderActiveTrack);
  intensity_->setRange(0.0, 1.0, 40);
  // Each new value is stored straight away, but displaySettingsChanged is broadcast only when the
  // change ends or after a reset, not at every step of a drag.
  intensity_->setOnChanged([this](double value) { setIntensity(value); });
  intensity_->setOnReset([this] {
    setIntensity(kLutIntensityDefault);
    announceRenderChange();
  });
  intensity_->setOnChangeEnd([this](double) { announceRenderChange(); });
  layout->addWidget(intensity_);
  layout->addStretch(1);

  // The subscriptions come after all controls exist, because showSettings touches them. The direct
  // call below fills in the first values without relying on a change.
  settingsWatch_ = state_.settings.subscribe([this](const core::AppSettings&) { showSettings(); });
  lutWatch_ = files_.luts().files().subscribe([this](const core::FolderFiles&) { showLutFiles(); });
  showSettings();
  // Listed and followed from the first turn of the event loop on, shown or not.
  QTimer::singleShot(0, this,
                     [this] { callGuarded("the LUT list", [this] { files_.startLuts(); }); });
}

// The matrix editor is a child widget and is destroyed by QWidget's destructor, after this class's
// own members. Clearing the callback keeps a commit raised during that time from reaching a
// half-destroyed menu.
ColourFilterMenu::~ColourFilterMenu() { matrix_->setOnCommit({}); }

void ColourFilterMenu::choosePreset(int position) {
  const std::vector<ColourFilterPreset>& presets = colourFilterPresets();
  // A position outside the list falls back to the first preset: both -1 and presets.size() give 0.
  // The list must therefore not be empty.
  const int chosen = position >= 0 && position < static_cast<int>(presets.size()) ? position : 0;
  // Set before the update, because a showSettings triggered by it reads the selection.
  selectedPreset_ = chosen;
  state_.settings.update([&](core::AppSettings next) {
    next.colorFilter = presets[static_cast<std::size_t>(chosen)].matrix;
    return next;
  });
  // Needed when the preset's matrix equals the stored one: the settings then stay the same, but
  // the selection may have changed.
  showSettings();
}

// A cell edit is the user's own filter: no preset is selected any more.
void ColourFilterMenu::commitCell(int index, double value) {
  if (index < 0 || index >= static_cast<int>(core::colorFilterSize)) return;
  const bool changed = state_.settings.update([&](core::AppSettings next) {
    next.colorFilter[static_cast<std::size_t>(index)] = value;
    return next;
  });
  // Entering the value a cell already holds changes nothing and leaves the preset selected. A
  // showSettings run during the update still saw the old selection, so the call below shows the
  // cleared one.
  if (changed) selectedPreset_.reset();
  showSettings();
}

// The LUT control follows lutPath: it reads, checks and uploads the file.
void ColourFilterMenu::chooseLut(int position) {
  const QString path = lutFiles_->itemData(position).toString();
  // The item data holds the full path put there by showLutFiles; an entry without one leaves the
  // setting alone.
  if (path.isEmpty()) return;
  state_.settings.update([&path](core::AppSettings next) {
    next.lutPath = path.toStdString();
    return next;
  });
}

// Stored clamped; the LUT control follows lutIntensity and sends it to both instances.
void ColourFilterMenu::setIntensity(double intensity) {
  const double stored = std::clamp(intensity, 0.0, 1.0);
  state_.settings.update([stored](core::AppSettings next) {
    next.lutIntensity = stored;
    return next;
  });
}

void ColourFilterMenu::showSettings() {
  const core::AppSettings& settings = state_.settings.value();
  filter_->showValue(settings.colorFilterEnabled);
  presets_->showCurrent(selectedPreset_.value_or(-1));
  matrix_->showMatrix(settings.colorFilter);
  lut_->showValue(settings.lutEnabled);
  intensity_->setValue(settings.lutIntensity);
  // Read back from the slider after setValue, so the label shows the value that the slider really
  // holds.
  intensity_->setLabel(QStringLiteral("Intensity ") +
                       QString::fromStdString(core::formatDouble(intensity_->value())));
  showLutFiles();
}

void ColourFilterMenu::showLutFiles() {
  const core::FolderFiles& listing = files_.luts().files().value();
  const std::optional<std::string>& chosen = state_.settings.value().lutPath;
  QStringList names;
  QVariantList paths;
  // Stays -1, with nothing selected, when no LUT is chosen or the chosen file is not in the
  // listing.
  int current = -1;
  for (const std::filesystem::path& file : listing.files) {
    // The size before the push is the index this file is about to get: for the second file it is
    // 1. The whole path is compared, though the dropdown shows only the name without its
    // extension.
    if (chosen && file == *chosen) current = static_cast<int>(names.size());
    names.push_back(QString::fromStdString(file.stem().string()));
    // Names and paths grow together, so a position in the dropdown finds the matching path in
    // chooseLut.
    paths.push_back(QString::fromStdString(file.string()));
  }
  lutFiles_->setItems(names, paths, current);
  lutFolder_->setVisible(!files_.luts().folder().empty());
  // The button gets its folder only once the listing has been made; until then it may be visible
  // without one.
  if (listing.listed) lutFolder_->setFolder(files_.luts().folder());
}

// Called after the settings update, so that listeners which read the settings find the new values.
void ColourFilterMenu::announceRenderChange() {
  core::broadcastEvent(state_.displaySettingsChanged);
}

}  // namespace nrv::ui
