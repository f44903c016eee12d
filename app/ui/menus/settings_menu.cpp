/*
 * Lays out the settings panel and keeps its controls in step with the state holders. A control's
 * handler passes the user's wish to SettingsMenuActions; the subscriptions call showSettings,
 * showAudioDevices and showColormapFiles, which read the current state afresh and set the controls
 * from it. The constructor therefore builds the widgets first, then subscribes, then fills them
 * once. The peaking colour is picked in a separate dialog that belongs to the window, so the menu
 * has to delete it itself.
 */
#include "ui/menus/settings_menu.h"

#include "ui/controls/guarded_call.h"
#include "ui/controls/open_folder_button.h"
#include "ui/controls/value_slider.h"
#include "ui/menus/menu_widgets.h"
#include "ui/menus/settings_menu_actions.h"
#include "ui/shortcuts/key_labels.h"
#include "ui/shortcuts/shortcut_tooltip.h"
#include "ui/theme/icons.h"
#include "ui/theme/text_styles.h"
#include "ui/theme/theme_colors.h"

#include "core/settings/peaking_color.h"
#include "core/state/state_holders.h"
#include "imaging/lut/false_color_maps.h"
#include "imaging/lut/user_file_lists.h"

#include <QColorDialog>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cstdio>

namespace nrv::ui {
namespace {

using core::nrv_rocl_colorspace_e;
using core::nrv_rocl_edge_detection_method_e;

constexpr int kShortcutTooltipWait_ms = 333;

struct ColorSpaceItem {
  nrv_rocl_colorspace_e value;
  const char* label;
};
// An item's index is its position in the dropdown: BT.709 is 2, and moving a line here moves the
// entry.
constexpr std::array<ColorSpaceItem, 4> kColorSpaces{{
    {nrv_rocl_colorspace_e::nrv_rocl_colorspace_none, "Auto"},
    {nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt601, "BT.601"},
    {nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709, "BT.709"},
    {nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt2020, "BT.2020"},
}};

struct EdgeItem {
  nrv_rocl_edge_detection_method_e value;
  const char* label;
};
constexpr std::array<EdgeItem, 2> kEdgeMethods{{
    {nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_sobel, "Sobel"},
    {nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_laplacian, "Laplacian"},
}};

// Works for a table whose items have a `value`. The index returned is also the dropdown position,
// as labelsOf keeps the table's order. In kEdgeMethods Laplacian gives 1; a value that isn't
// listed gives -1, which showCurrent shows as nothing chosen.
template <class Items, class Value>
int positionOf(const Items& items, Value value) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].value == value) return static_cast<int>(i);
  }
  return -1;
}

template <class Items>
QStringList labelsOf(const Items& items) {
  QStringList labels;
  for (const auto& item : items) labels.push_back(QString::fromUtf8(item.label));
  return labels;
}

QString threeDecimals(const char* prefix, double value) {
  char text[64];
  // snprintf cuts a longer text at 63 characters instead of writing past the buffer. "Peaking Gain
  // " with 2.5 gives "Peaking Gain 2.500".
  std::snprintf(text, sizeof text, "%s%.3f", prefix, value);
  return QString::fromUtf8(text);
}

QPushButton* modeButton(const QString& text) {
  auto* button = new QPushButton(text);
  button->setFont(textFont(TextStyle::base, 15));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

void showMode(QPushButton* button, bool chosen) {
  button->setStyleSheet(
      QStringLiteral("QPushButton { color: white; background: %1; border: 1px solid #094EBD;"
                     " border-radius: 4px; padding: 4px 12px; }")
          .arg(chosen ? QStringLiteral("#1565E6") : QStringLiteral("#0F1D2B")));
}

// The number of divisions sets how fine the range is: 24 over -0.1 to 1.1 makes parts of 0.05, 40
// over 0 to 1 parts of 0.025, and 40 over 0 to 10 parts of 0.25.
ValueSlider* menuSlider(double minimum, double maximum, int divisions) {
  auto* slider = new ValueSlider(colors::sliderActiveTrack);
  slider->setRange(minimum, maximum, divisions);
  return slider;
}

QVBoxLayout* section(QWidget* host) {
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  return layout;
}

// Drops the last extension only: "a.b.cube" shows as "a.b". Files that differ just in the
// extension look alike, which is why the full path goes along as item data.
QString stemOf(const std::filesystem::path& file) {
  return QString::fromStdString(file.stem().string());
}

}  // namespace

SettingsMenu::SettingsMenu(SettingsMenuServices services, imaging::UserFileLists& files,
                           QWidget* parent)
    : QWidget(parent),
      state_(services.state),
      actions_(std::make_unique<SettingsMenuActions>(std::move(services))),
      files_(files) {
  setObjectName(QStringLiteral("settingsMenu"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(10);
  layout->addWidget(menuTitle(QStringLiteral("Settings"), 35));
  layout->addWidget(buildFalseColour());
  layout->addWidget(menuDivider());

  layout->addWidget(menuSectionTitle(QStringLiteral("Zebra")));
  layout->addWidget(menuFieldLabel(QStringLiteral("Threshold:")));
  zebra_ = menuSlider(-0.1, 1.1, 24);
  // Each change sets the threshold, while announceRenderChange waits for the end of the change, so
  // a drag announces once and not at every step. The peaking sliders work the same way.
  zebra_->setOnChanged([this](double value) { actions_->setZebraThreshold(value); });
  zebra_->setOnReset([this] { actions_->resetZebraThreshold(); });
  zebra_->setOnChangeEnd([this](double) { actions_->announceRenderChange(); });
  layout->addWidget(zebra_);
  layout->addWidget(menuDivider());

  layout->addWidget(menuSectionTitle(QStringLiteral("Color Space")));
  layout->addWidget(menuFieldLabel(QStringLiteral("Scope Color Space:")));
  colorSpace_ = new MenuDropdown;
  colorSpace_->setItems(labelsOf(kColorSpaces), {}, 0);
  colorSpace_->setOnChosen([this](int position) {
    actions_->setColorSpace(position >= 0 ? kColorSpaces[static_cast<std::size_t>(position)].value
                                          : nrv_rocl_colorspace_e::nrv_rocl_colorspace_none);
  });
  layout->addWidget(colorSpace_);
  layout->addWidget(menuDivider());

  layout->addWidget(buildFocusAssist());
  layout->addWidget(menuDivider());
  layout->addWidget(buildAudio());
  layout->addWidget(menuDivider());

  logging_ = new MenuSwitch(QStringLiteral("Enable Logging"));
  logging_->setOnToggled([this](bool on) { actions_->setLogging(on); });
  layout->addWidget(logging_);
  layout->addWidget(menuDivider());

  shortcuts_ = new QPushButton(QStringLiteral("Keyboard Shortcuts"));
  shortcuts_->setIcon(QIcon(iconPixmap(Icon::keyboardShortcuts, 25, Qt::white)));
  shortcuts_->setIconSize({25, 25});
  shortcuts_->setFont(textFont(TextStyle::base, 15));
  shortcuts_->setCursor(Qt::PointingHandCursor);
  shortcuts_->setStyleSheet(QStringLiteral(
      "QPushButton { color: white; background: transparent; border: none; text-align: left; }"));
  const std::array<Qt::Key, 1> keys{Qt::Key_H};
  (new ShortcutTooltip(shortcuts_, kShortcutTooltipWait_ms))
      ->setText(shortcutTooltipText(QStringLiteral("Open Keyboard Shortcuts"), keys));
  connect(shortcuts_, &QPushButton::clicked, this, [this] {
    callGuarded("the keyboard shortcuts entry", [this] { actions_->openKeyboardShortcuts(); });
  });
  layout->addWidget(shortcuts_);
  layout->addStretch(1);

  // The handlers ignore the value passed to them and let the show methods read the holders, so the
  // same methods also serve the first fill below.
  settingsWatch_ = state_.settings.subscribe([this](const core::AppSettings&) { showSettings(); });
  audioWatch_ =
      state_.audioDevices.subscribe([this](const core::AudioDeviceState&) { showAudioDevices(); });
  colormapWatch_ = files_.colormaps().files().subscribe(
      [this](const core::FolderFiles&) { showColormapFiles(); });
  // Needs all the widgets to exist, since it reaches into every section. It also calls
  // showColormapFiles, so the file list needs no call of its own here.
  showSettings();
  showAudioDevices();
  // Listed and followed from the first turn of the event loop on, shown or not.
  QTimer::singleShot(
      0, this, [this] { callGuarded("the colormap list", [this] { files_.startColormaps(); }); });
}

// The dialog's parent is the window and not this menu, so an open one would stay on the screen
// after the menu is gone, with nobody taking its picks.
SettingsMenu::~SettingsMenu() {
  if (colourDialog_) delete colourDialog_;
}

// Makes the controls of both modes, the preset dropdown and the file row; showSettings then shows
// the one falseColorFromPreset asks for and hides the other.
QWidget* SettingsMenu::buildFalseColour() {
  auto* host = new QWidget;
  QVBoxLayout* layout = section(host);
  layout->addWidget(menuSectionTitle(QStringLiteral("False Color")));
  presetButton_ = modeButton(QStringLiteral("Preset"));
  fileButton_ = modeButton(QStringLiteral("File"));
  connect(presetButton_, &QPushButton::clicked, this, [this] {
    callGuarded("the false-colour preset mode", [this] { actions_->useFalseColorPreset(); });
  });
  connect(fileButton_, &QPushButton::clicked, this, [this] {
    callGuarded("the false-colour file mode", [this] { actions_->useFalseColorFile(); });
  });
  auto* modes = new QHBoxLayout;
  modes->addStretch(1);
  modes->addWidget(presetButton_);
  modes->addWidget(fileButton_);
  modes->addStretch(1);
  layout->addLayout(modes);

  presetDropdown_ = new MenuDropdown;
  QStringList presets;
  for (const imaging::FalseColorPreset& preset : imaging::falseColorPresets())
    presets.push_back(QString::fromStdString(preset.name));
  presetDropdown_->setItems(presets, {}, 0);
  presetDropdown_->setOnChosen(
      [this](int position) { actions_->applyFalseColorPreset(std::max(0, position)); });
  layout->addWidget(presetDropdown_);

  fileRow_ = new QWidget;
  auto* fileLayout = new QHBoxLayout(fileRow_);
  fileLayout->setContentsMargins(0, 0, 0, 0);
  colormapDropdown_ = new MenuDropdown;
  colormapDropdown_->setOnChosen([this](int position) {
    // The path comes from the item itself and not from the folder listing, so it fits the name the
    // user saw, whatever the listing holds by then. A position without an item gives an invalid
    // value, which turns into an empty string and chooses nothing.
    const QString path = colormapDropdown_->itemData(position).toString();
    if (!path.isEmpty()) actions_->chooseColormapFile(path.toStdString());
  });
  colormapFolder_ = new OpenFolderButton;
  fileLayout->addWidget(colormapDropdown_, 1);
  fileLayout->addWidget(colormapFolder_);
  layout->addWidget(fileRow_);
  return host;
}

QWidget* SettingsMenu::buildFocusAssist() {
  auto* host = new QWidget;
  QVBoxLayout* layout = section(host);
  layout->addWidget(menuSectionTitle(QStringLiteral("Focus Assist")));
  layout->addWidget(menuFieldLabel(QStringLiteral("Edge Detection Method:")));
  edge_ = new MenuDropdown;
  edge_->setItems(labelsOf(kEdgeMethods), {}, 0);
  edge_->setOnChosen([this](int position) {
    // A negative position falls back to Sobel; cast to std::size_t it would be a huge index.
    actions_->setEdgeDetection(position >= 0
                                   ? kEdgeMethods[static_cast<std::size_t>(position)].value
                                   : nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_sobel);
  });
  layout->addWidget(edge_);

  colourRow_ = new QWidget;
  colourRow_->setCursor(Qt::PointingHandCursor);
  // A plain QWidget has no click signal, so the menu watches the row's mouse events in
  // eventFilter. Clicks on the label or the swatch get there too: both ignore them, and Qt passes
  // an ignored mouse event on to the parent.
  colourRow_->installEventFilter(this);
  auto* colourLayout = new QHBoxLayout(colourRow_);
  colourLayout->setContentsMargins(0, 0, 0, 0);
  colourLayout->addWidget(menuFieldLabel(QStringLiteral("Peaking Color:")));
  swatch_ = new QWidget;
  swatch_->setFixedSize(25, 25);
  colourLayout->addWidget(swatch_);
  colourLayout->addStretch(1);
  layout->addWidget(colourRow_);

  threshold_ = menuSlider(0.0, 1.0, 40);
  threshold_->setOnChanged([this](double value) { actions_->setPeakingThreshold(value); });
  threshold_->setOnReset([this] { actions_->resetPeakingThreshold(); });
  threshold_->setOnChangeEnd([this](double) { actions_->announceRenderChange(); });
  layout->addWidget(menuFieldLabel(QStringLiteral("Peaking Threshold:")));
  layout->addWidget(threshold_);

  gain_ = menuSlider(0.0, 10.0, 40);
  gain_->setOnChanged([this](double value) { actions_->setPeakingGain(value); });
  gain_->setOnReset([this] { actions_->resetPeakingGain(); });
  gain_->setOnChangeEnd([this](double) { actions_->announceRenderChange(); });
  layout->addWidget(menuFieldLabel(QStringLiteral("Peaking Gain:")));
  layout->addWidget(gain_);
  return host;
}

// The two dropdowns report differently: the API by its name, the device by its position in the
// list that showAudioDevices fills in the order of devicesOfApi.
QWidget* SettingsMenu::buildAudio() {
  auto* host = new QWidget;
  QVBoxLayout* layout = section(host);
  layout->addWidget(menuSectionTitle(QStringLiteral("Audio")));
  meters_ = new MenuSwitch(QStringLiteral("Meters"));
  meters_->setOnToggled([this](bool on) { actions_->setMetersShown(on); });
  output_ = new MenuSwitch(QStringLiteral("Output"));
  output_->setOnToggled([this](bool on) { actions_->setAudioOutput(on); });
  layout->addWidget(meters_);
  layout->addWidget(output_);
  audioApi_ = new MenuDropdown(QStringLiteral("Select Audio API"));
  audioApi_->setFixedWidth(150);
  audioApi_->setOnChosen([this](int position) {
    const QString api = audioApi_->itemText(position);
    if (position >= 0) actions_->selectAudioApi(api.toStdString());
  });
  audioDevice_ = new MenuDropdown(QStringLiteral("Select Audio Device"));
  audioDevice_->setFixedWidth(150);
  audioDevice_->setOnChosen([this](int position) { actions_->selectAudioDevice(position); });
  layout->addWidget(audioApi_);
  layout->addWidget(audioDevice_);
  return host;
}

// Also runs after changes the menu's own controls caused, so setting a control must not report a
// new choice. The dropdowns and switches are therefore set through calls that block their signals.
void SettingsMenu::showSettings() {
  const core::AppSettings& settings = state_.settings.value();
  showMode(presetButton_, settings.falseColorFromPreset);
  showMode(fileButton_, !settings.falseColorFromPreset);
  presetDropdown_->setVisible(settings.falseColorFromPreset);
  fileRow_->setVisible(!settings.falseColorFromPreset);
  presetDropdown_->showCurrent(settings.falseColorPresetIndex);
  // The chosen colormap path is a setting, so the marked file can change while the folder listing
  // stays the same.
  showColormapFiles();

  zebra_->setValue(settings.zebraThreshold);
  // Made from the slider's own value, after setValue, so the text matches what the slider holds.
  zebra_->setLabel(QString::fromStdString(zebraLabel(zebra_->value())));
  const int colorSpace = positionOf(kColorSpaces, settings.colorSpaceOverride);
  if (colorSpace < 0) {
    colorSpace_->setItems(labelsOf(kColorSpaces) << QStringLiteral("Unknown"), {},
                          static_cast<int>(kColorSpaces.size()));
  } else {
    colorSpace_->setItems(labelsOf(kColorSpaces), {}, colorSpace);
  }

  edge_->showCurrent(positionOf(kEdgeMethods, settings.edgeDetectionMethod));
  const core::RgbaBytes& colour = settings.peakingColor;
  swatch_->setStyleSheet(QStringLiteral("background: rgba(%1, %2, %3, %4); border-radius: 2px;")
                             .arg(colour[0])
                             .arg(colour[1])
                             .arg(colour[2])
                             .arg(colour[3]));
  threshold_->setValue(settings.peakingThreshold);
  threshold_->setLabel(threeDecimals("Peaking Threshold ", threshold_->value()));
  gain_->setValue(settings.peakingGain);
  gain_->setLabel(threeDecimals("Peaking Gain ", gain_->value()));

  meters_->showValue(settings.audioLevelEnabled);
  output_->showValue(settings.audioOutputEnabled);
  logging_->showValue(settings.enableLogging);
}

void SettingsMenu::showAudioDevices() {
  const core::AudioDeviceState& audio = state_.audioDevices.value();
  QStringList apis;
  int api = -1;
  for (const std::string& name : audio.hostApiNames) {
    // Read before the push, so size() is the position this name is about to get: with two names
    // already listed, the third gets 2. Without a match -1 stays and the box shows its hint.
    if (audio.selectedHostApi == name) api = static_cast<int>(apis.size());
    apis.push_back(QString::fromStdString(name));
  }
  audioApi_->setItems(apis, {}, api);
  QStringList devices;
  for (const core::AudioOutputDevice& device : devicesOfApi(audio))
    devices.push_back(QString::fromStdString(device.name));
  audioDevice_->setItems(devices, {}, selectedDevicePosition(audio).value_or(-1));
}

// Joins two sources, and so runs when either changes: the files come from the listing, the marked
// one from falseColorMapPath. `names` and `paths` grow together, so an index means the same file
// in both.
void SettingsMenu::showColormapFiles() {
  const core::FolderFiles& listing = files_.colormaps().files().value();
  QStringList names;
  QVariantList paths;
  int current = -1;
  const std::optional<std::string>& chosen = state_.settings.value().falseColorMapPath;
  for (const std::filesystem::path& file : listing.files) {
    // Compared as paths, without a look at the disk, so a relative spelling of a file listed by
    // its full path doesn't match. A chosen file that isn't listed leaves the dropdown without a
    // choice; the setting itself is not touched.
    if (chosen && file == *chosen) current = static_cast<int>(names.size());
    names.push_back(stemOf(file));
    paths.push_back(QString::fromStdString(file.string()));
  }
  colormapDropdown_->setItems(names, paths, current);
  colormapFolder_->setVisible(!files_.colormaps().folder().empty());
  if (listing.listed) colormapFolder_->setFolder(files_.colormaps().folder());
}

bool SettingsMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == colourRow_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    openColourDialog();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Every pick is stored at once; closing the dialog renders the still again.
void SettingsMenu::openColourDialog() {
  // One dialog at a time: a second click brings the open one to the front.
  if (colourDialog_) {
    colourDialog_->raise();
    return;
  }
  auto* dialog = new QDialog(window());
  dialog->setObjectName(QStringLiteral("peakingColourDialog"));
  dialog->setWindowTitle(QStringLiteral("Select Focus Peaking Color"));
  // The dialog deletes itself on closing and nothing here clears colourDialog_, so that member has
  // to be of a kind that turns null by itself, as QPointer does.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(dialog);
  auto* picker = new QColorDialog(dialog);
  // QColorDialog is a window by default; as a plain widget it can sit in the layout above the
  // Close button.
  picker->setWindowFlags(Qt::Widget);
  // A native dialog can't be embedded, so Qt's own is asked for. It needs no OK and Cancel
  // buttons, since there is nothing left to confirm.
  picker->setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::NoButtons |
                     QColorDialog::DontUseNativeDialog);
  const core::RgbaBytes& colour = state_.settings.value().peakingColor;
  // Set before the connect below, so that showing the stored colour isn't reported as a pick.
  picker->setCurrentColor(QColor(colour[0], colour[1], colour[2], colour[3]));
  connect(picker, &QColorDialog::currentColorChanged, this, [this](const QColor& picked) {
    callGuarded("the peaking colour", [this, &picked] {
      actions_->pickPeakingColor(
          core::ColorF{picked.redF(), picked.greenF(), picked.blueF(), picked.alphaF()});
    });
  });
  auto* close = new QPushButton(QStringLiteral("Close"));
  close->setObjectName(QStringLiteral("closeButton"));
  connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
  // finished comes after the Close button, Escape and the window's own close button alike, so one
  // handler covers them all.
  connect(dialog, &QDialog::finished, this, [this] { actions_->announceRenderChange(); });
  layout->addWidget(picker);
  layout->addWidget(close, 0, Qt::AlignRight);
  colourDialog_ = dialog;
  dialog->show();
}

}  // namespace nrv::ui
