// Every observable state holder of the application, in one place; the program makes one for the
// run and passes it down. Main (UI) thread only: workers reach these through messages that the
// main thread handles. Only the settings persist; every other holder starts from its first
// value at each start.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/events/event_bus.h"
#include "core/observable/observable.h"
#include "core/settings/settings_service.h"
#include "core/state/audio_device_state.h"
#include "core/state/audio_levels.h"
#include "core/state/color_picker_data.h"
#include "core/state/frame_timing.h"
#include "core/state/mask_state.h"
#include "core/state/metadata_snapshot.h"
#include "core/state/source_stats.h"
#include "core/state/timecode.h"
#include "core/state/ui_state.h"
#include "core/state/view_options.h"

namespace nrv::core {

struct StateHolders {
  // supportDirectory: where config.json lives (defaults to the user's config folder).
  explicit StateHolders(SettingsService::SupportDirectory supportDirectory = {})
      : settings(std::move(supportDirectory)) {}

  SettingsService settings;
  Observable<UIState> uiState;
  Observable<SourceStats> sourceStats;
  Observable<std::optional<Timecode>> timecode;
  Observable<ColorPickerData> colorPicker;
  Observable<std::optional<MetadataSnapshot>> metadata;
  Observable<AudioLevels> audioLevels;
  Observable<AudioDeviceState> audioDevices;
  Observable<bool> frameCaptureInProgress{false};  // a still is being taken from the source
  Observable<FrameTiming> frameTiming;
  Observable<ViewOptions> viewOptions;
  Observable<MaskState> mask;
  // The picture's size in the frame pixels the mask is given in (the live picture's, else the
  // still's, else 1920 x 1080); empty until the picture view is laid out.
  Observable<SizeF> previewSize;
  // What the scopes or the picture show changed; the reference still renders again.
  AppEvent displaySettingsChanged = AppEvent::withArgs<AppEventArgs>("AppEventArgs");
};

// A FourCC that is not given keeps the present one.
void updateSourceStats(Observable<SourceStats>& holder, std::optional<std::uint32_t> fourCC,
                       SizeF frameSize, std::optional<double> aspectRatio, double frameRate);
void resetSourceStats(Observable<SourceStats>& holder);
// The capture ended by itself: see stoppedSourceStats.
void markSourceStopped(Observable<SourceStats>& holder);
// One frame result arrived now, rendered in renderDuration.
void recordFrame(Observable<FrameTiming>& holder, std::chrono::microseconds renderDuration);

}  // namespace nrv::core
