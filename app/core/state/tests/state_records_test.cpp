/*
 * Checks the plain state records: their first values, their exact text forms and the functions
 * that derive one record from another. The text is compared character by character, so adding,
 * renaming or reordering a printed field means changing the expected strings here.
 */
#include <gtest/gtest.h>

#include "core/state/audio_device_state.h"
#include "core/state/color_picker_data.h"
#include "core/state/metadata_snapshot.h"
#include "core/state/source_stats.h"
#include "core/state/ui_state.h"

namespace nrv::core {
namespace {

TEST(UIState, FirstValueAndTextForm) {
  EXPECT_EQ(
      toText(UIState{}),
      "UIState(appState: AppState.loading, statusText: , isStatusError: false, showSettings: "
      "false, "
      "showFrameBrowser: false, showFilterMenu: false, showTimecode: false, showMetadata: false, "
      "showLogs: false, showColorPicker: false, showKeyboardShortcuts: false, isToolbarExpanded: "
      "true, "
      "isFullscreen: false, texturesInitialized: false)");
}

// The second update omits both optional values, which shows the difference between them: the
// FourCC is carried over, while the aspect ratio becomes empty.
TEST(SourceStats, UpdateKeepsTheFourCcWhenNoneIsGiven) {
  const SourceStats first =
      updatedSourceStats(SourceStats{}, 0x32767579u, {1920, 1080}, 16.0 / 9.0, 25.0);
  EXPECT_EQ(first.fourCC, 0x32767579u);

  const SourceStats second =
      updatedSourceStats(first, std::nullopt, {1280, 720}, std::nullopt, 50.0);
  EXPECT_EQ(second, (SourceStats{{1280, 720}, 50.0, 0x32767579u, std::nullopt}));
}

TEST(SourceStats, TextForm) {
  EXPECT_EQ(
      toText(SourceStats{}),
      "SourceStats(frameSize: Size(0.0, 0.0), frameRate: 0.0, fourCC: null, aspectRatio: null)");
  // The code is printed as a decimal number, and the whole-number sizes gain a decimal part.
  EXPECT_EQ(toText(SourceStats{{3840, 2160}, 59.94, 2u, 1.5}),
            "SourceStats(frameSize: Size(3840.0, 2160.0), frameRate: 59.94, fourCC: 2, "
            "aspectRatio: 1.5)");
}

TEST(ColorPickerData, MarkersKeepThePlaceTheyWereFirstPutIn) {
  const ColorPickerMarkerData red{{255, 0, 0, 255, 63, 102, 240}, {0.25, 0.5}};
  const ColorPickerMarkerData grey{{128, 128, 128, 255, 126, 128, 128}, {0.75, 0.125}};
  // Index 5 is put in before index 2, so the list runs 5, 2: order of insertion, not of index.
  const ColorPickerData both = withMarker(withMarker(ColorPickerData{}, 5, grey), 2, red);
  // Holds the same two markers in the other order, which makes it a different value.
  EXPECT_NE(both, withMarker(withMarker(ColorPickerData{}, 2, red), 5, grey))
      << "entry by entry, in order";
  // Index 5 is present already, so its entry is replaced where it stands and the list does not
  // grow.
  const ColorPickerData moved = withMarker(both, 5, red);
  ASSERT_EQ(moved.markers.size(), 2u);
  EXPECT_EQ(moved.markers[0], (std::pair{5, red})) << "a moved marker keeps its place";
  EXPECT_EQ(moved.markers[1], (std::pair{2, red}));
  EXPECT_EQ(withoutMarker(moved, 5).markers, (MarkerList{{2, red}}));
  // Removing an index that is not there gives back an equal value, and looking it up gives a null
  // pointer.
  EXPECT_EQ(withoutMarker(moved, 7), moved);
  EXPECT_EQ(findMarker(moved, 7), nullptr);
  EXPECT_EQ(toText(withMarker(ColorPickerData{}, 2, red)),
            "ColorPickerData(markers: {2: ColorPickerMarkerData(data: PixelColor(r: 255, g: 0, b: "
            "0, a: 255, "
            "y: 63, u: 102, v: 240), pos: Offset(0.25, 0.5))}, selectedMarkerIndex: null)");
}

TEST(MetadataSnapshot, TimestampsIn100nsBecomeMicroseconds) {
  const MetadataSnapshot snapshot = metadataSnapshotFromEvent(17'000'000'000'123'456, "<ndi/>");
  // The last digit, 6, is less than a whole microsecond and is cut off, not rounded up.
  EXPECT_EQ(snapshot.time.time_since_epoch().count(), 1'700'000'000'012'345);
  // The largest sender value still fits: no overflow into nanoseconds.
  EXPECT_EQ(metadataSnapshotFromEvent(INT64_MAX, "").time.time_since_epoch().count(),
            INT64_MAX / 10);
}

// Two devices share a name, so the name alone would be ambiguous; a matching name with another
// host API, or the reverse, finds nothing.
TEST(AudioDeviceState, FindNeedsBothTheNameAndTheHostApi) {
  AudioDeviceState state;
  state.devices = {{"Speakers", 0, "ALSA", 2}, {"Speakers", 3, "JACK", 8}};
  EXPECT_EQ(findAudioDevice(state, "Speakers", "JACK")->index, 3);
  EXPECT_FALSE(findAudioDevice(state, "Speakers", "OSS").has_value());
  EXPECT_FALSE(findAudioDevice(state, "Headphones", "ALSA").has_value());
}

}  // namespace
}  // namespace nrv::core
