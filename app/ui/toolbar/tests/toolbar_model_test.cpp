// Which buttons the toolbar shows for a state, with which tooltip, icon and highlight.
#include "ui/toolbar/toolbar_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace nrv::ui {
namespace {

using Id = ToolbarButtonId;
using core::OverlayMode;

std::vector<Id> idsOf(const ToolbarModel& model) {
  std::vector<Id> ids;
  for (const ToolbarEntry& entry : model.buttons) ids.push_back(entry.id);
  return ids;
}

bool has(const ToolbarModel& model, Id id) { return model.find(id) != nullptr; }

// Everything but the overlay keeps its default, so the mask is off and logging is on.
ToolbarInputs withOverlay(OverlayMode mode) {
  ToolbarInputs in;
  in.view.overlayEnabled = true;
  in.view.overlayMode = mode;
  return in;
}

// The whole list is compared, so a missing, extra or misplaced button fails. Logging is not set
// here: the test relies on enableLogging being true by default, which is why Id::logs is among the
// twenty ids.
TEST(ToolbarModel, ShowsEveryButtonInOrderWhenOverlayMaskAndLoggingAreOn) {
  ToolbarInputs in = withOverlay(OverlayMode::splitVertical);
  in.mask.active = true;
  const std::vector<Id> expected{Id::toggleToolbar, Id::selectSource,   Id::saveReferenceFrame,
                                 Id::frameBrowser,  Id::disableOverlay, Id::splitDirection,
                                 Id::flipOverlay,   Id::rectangleMask,  Id::resetMask,
                                 Id::alphaGrid,     Id::zebra,          Id::falseColor,
                                 Id::timecode,      Id::metadata,       Id::colorFilterMenu,
                                 Id::colorPicker,   Id::focusAssist,    Id::settings,
                                 Id::logs,          Id::fullscreen};
  EXPECT_EQ(idsOf(buildToolbar(in)), expected);
}

// One change to default inputs and the buttons it must bring or remove. The change may replace the
// whole record, as the overlay cases do. Ids in neither list are not checked.
struct PresenceCase {
  const char* name;
  std::function<void(ToolbarInputs&)> change;
  std::vector<Id> present;
  std::vector<Id> absent;
};

TEST(ToolbarModel, ButtonsComeAndGoWithTheirConditions) {
  const std::vector<PresenceCase> cases{
      {"overlay off",
       [](ToolbarInputs&) {},
       {Id::frameBrowser},
       {Id::disableOverlay, Id::splitDirection, Id::flipOverlay}},
      {"opacity overlay",
       [](ToolbarInputs& in) { in = withOverlay(OverlayMode::opacity); },
       {Id::disableOverlay},
       {Id::splitDirection, Id::flipOverlay}},
      {"split overlay",
       [](ToolbarInputs& in) { in = withOverlay(OverlayMode::splitHorizontal); },
       {Id::disableOverlay, Id::splitDirection, Id::flipOverlay},
       {}},
      {"mask off", [](ToolbarInputs&) {}, {Id::rectangleMask}, {Id::resetMask}},
      {"logging off",
       [](ToolbarInputs& in) { in.settings.enableLogging = false; },
       {Id::settings},
       {Id::logs}},
  };
  for (const PresenceCase& c : cases) {
    // Fresh inputs for each case, so one case's change cannot carry over into the next.
    ToolbarInputs in;
    c.change(in);
    const ToolbarModel model = buildToolbar(in);
    for (Id id : c.present) EXPECT_TRUE(has(model, id)) << c.name << " " << static_cast<int>(id);
    for (Id id : c.absent) EXPECT_FALSE(has(model, id)) << c.name << " " << static_cast<int>(id);
  }
}

// The split button announces the direction a press would switch to, while the flip button's icon
// follows the split in use. With splitVertical the first reads "Split Horizontal" and the second
// shows flipLeftRight; with splitHorizontal both turn round.
TEST(ToolbarModel, TooltipsAndIconsFollowTheState) {
  ToolbarInputs in = withOverlay(OverlayMode::splitVertical);
  ToolbarModel model = buildToolbar(in);
  // The result of find() is dereferenced unchecked, so the inputs must be ones for which the
  // button is present. A split overlay is what puts splitDirection and flipOverlay in the model.
  EXPECT_EQ(model.find(Id::splitDirection)->state.tooltip, QStringLiteral("Split Horizontal"));
  EXPECT_EQ(model.find(Id::splitDirection)->state.icon, Icon::splitTopBottom);
  EXPECT_EQ(model.find(Id::flipOverlay)->state.icon, Icon::flipLeftRight);
  EXPECT_EQ(model.find(Id::frameBrowser)->state.tooltip,
            QStringLiteral("Open Reference Frame Browser"));
  EXPECT_EQ(model.find(Id::toggleToolbar)->state.icon, Icon::toolbarCollapse);
  EXPECT_EQ(model.find(Id::fullscreen)->state.icon, Icon::fullscreenEnter);

  in.view.overlayMode = OverlayMode::splitHorizontal;
  in.ui.showFrameBrowser = true;
  in.ui.isToolbarExpanded = false;
  in.ui.isFullscreen = true;
  model = buildToolbar(in);
  EXPECT_EQ(model.find(Id::splitDirection)->state.tooltip, QStringLiteral("Split Vertical"));
  EXPECT_EQ(model.find(Id::splitDirection)->state.icon, Icon::splitLeftRight);
  EXPECT_EQ(model.find(Id::flipOverlay)->state.icon, Icon::flipTopBottom);
  EXPECT_EQ(model.find(Id::frameBrowser)->state.tooltip,
            QStringLiteral("Close Reference Frame Browser"));
  EXPECT_TRUE(model.find(Id::frameBrowser)->state.active);
  EXPECT_EQ(model.find(Id::toggleToolbar)->state.icon, Icon::toolbarExpand);
  EXPECT_EQ(model.find(Id::fullscreen)->state.icon, Icon::fullscreenExit);
  EXPECT_FALSE(model.expanded);
  // rgb() reports the colour as opaque whatever its alpha, so the alpha needs the separate check
  // that follows.
  EXPECT_EQ(model.background.rgb(), QColor(0x14, 0x14, 0x14).rgb());
  EXPECT_NEAR(model.background.alphaF(), 0.4, 0.002);
}

// A button and the single input that should light it. turnOn sets one flag only, so a change of
// colour can be put down to that flag.
struct HighlightCase {
  const char* name;
  Id id;
  std::function<void(ToolbarInputs&)> turnOn;
};

TEST(ToolbarModel, EachToggleIsHighlightedWhileItsFlagIsSet) {
  const std::vector<HighlightCase> cases{
      {"mask", Id::rectangleMask, [](ToolbarInputs& in) { in.mask.active = true; }},
      {"alpha grid", Id::alphaGrid, [](ToolbarInputs& in) { in.view.alphaGrid = true; }},
      {"zebra", Id::zebra, [](ToolbarInputs& in) { in.view.zebra = true; }},
      {"false colour", Id::falseColor, [](ToolbarInputs& in) { in.view.falseColor = true; }},
      {"timecode", Id::timecode, [](ToolbarInputs& in) { in.ui.showTimecode = true; }},
      {"metadata", Id::metadata, [](ToolbarInputs& in) { in.ui.showMetadata = true; }},
      {"filter menu", Id::colorFilterMenu, [](ToolbarInputs& in) { in.ui.showFilterMenu = true; }},
      {"colour picker", Id::colorPicker, [](ToolbarInputs& in) { in.ui.showColorPicker = true; }},
      {"focus assist", Id::focusAssist,
       [](ToolbarInputs& in) { in.settings.peakingEnabled = true; }},
      {"settings", Id::settings, [](ToolbarInputs& in) { in.ui.showSettings = true; }},
      {"logs", Id::logs, [](ToolbarInputs& in) { in.ui.showLogs = true; }},
      {"fullscreen", Id::fullscreen, [](ToolbarInputs& in) { in.ui.isFullscreen = true; }},
  };
  for (const HighlightCase& c : cases) {
    ToolbarInputs in;
    // The colour is checked with the flag off first; otherwise a button that was highlighted all
    // the time would pass. The filter menu case also relies on the LUT being off by default,
    // because an enabled LUT colours that button amber.
    EXPECT_EQ(iconColour(buildToolbar(in).find(c.id)->state), toolbar_colors::inactive) << c.name;
    c.turnOn(in);
    EXPECT_EQ(iconColour(buildToolbar(in).find(c.id)->state), toolbar_colors::active) << c.name;
  }
}

// Covers the colours that do not come from a plain on or off flag. The same inputs are reused for
// the second half, so the overlay stays on and the LUT has to be switched off explicitly before
// the filter button is looked at again.
TEST(ToolbarModel, SpecialColoursBusyAndDisabledStates) {
  ToolbarInputs in = withOverlay(OverlayMode::opacity);
  in.settings.lutEnabled = true;
  ToolbarModel model = buildToolbar(in);
  EXPECT_EQ(iconColour(model.find(Id::disableOverlay)->state), toolbar_colors::red);
  EXPECT_EQ(iconColour(model.find(Id::colorFilterMenu)->state), toolbar_colors::amber);
  // No still saver yet: shown grey and not pressable.
  EXPECT_FALSE(model.find(Id::saveReferenceFrame)->state.enabled);
  EXPECT_EQ(iconColour(model.find(Id::saveReferenceFrame)->state), toolbar_colors::disabled);

  in.settings.lutEnabled = false;
  in.settings.colorFilterEnabled = true;
  in.ui.showFilterMenu = true;
  in.canSaveReferenceFrame = true;
  in.savingReferenceFrame = true;
  model = buildToolbar(in);
  // The open menu decides the colour here: the button is shown as active although a colour filter
  // is enabled too.
  EXPECT_EQ(iconColour(model.find(Id::colorFilterMenu)->state), toolbar_colors::active);
  EXPECT_TRUE(model.find(Id::saveReferenceFrame)->state.busy);
  EXPECT_EQ(model.overlayGroupBackground.rgb(), QColor(0x0F, 0x1D, 0x2B).rgb());
  // The tolerance leaves room for alpha held in 8 bits, which cannot express 0.3 exactly: 76/255
  // is about 0.2980 and 77/255 about 0.3020, and both lie within 0.002.
  EXPECT_NEAR(model.overlayGroupBackground.alphaF(), 0.3, 0.002);
}

TEST(ToolbarModel, TooltipKeysComeFromTheShortcutTable) {
  ToolbarInputs in = withOverlay(OverlayMode::splitVertical);
  // resetMask is in the model only while the mask is active, and the last check needs the entry to
  // exist in order to show that its key list is empty.
  in.mask.active = true;
  const ToolbarModel model = buildToolbar(in);
  EXPECT_EQ(model.find(Id::disableOverlay)->state.keys, std::vector<Qt::Key>{Qt::Key_Delete});
  EXPECT_EQ(model.find(Id::toggleToolbar)->state.keys, std::vector<Qt::Key>{Qt::Key_F1});
  EXPECT_EQ(model.find(Id::fullscreen)->state.keys, std::vector<Qt::Key>{Qt::Key_F11});
  EXPECT_TRUE(model.find(Id::resetMask)->state.keys.empty());
}

}  // namespace
}  // namespace nrv::ui
