// The messages between the UI thread and every capture worker (DeckLink, camera, NDI video).
//
// To the worker: control messages, handled between its passes, in the order sent. From the
// worker: log lines, one frame result per rendered frame, and (implicitly, when its thread
// ends) the end notice. A frame result owns its images: whoever holds it last frees them, so
// a result that is dropped or never delivered loses no memory.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/log/log_types.h"
#include "core/settings/peaking_update.h"
#include "core/settings/settings_enums.h"
#include "core/state/color_picker_data.h"
#include "core/state/geometry.h"
#include "core/state/mask_state.h"
#include "core/state/timecode.h"
#include "imaging/renderer/render_outputs.h"

namespace nrv::input {

class SingleFrameReply;

enum class CaptureCommand {
  end,    // finish the pass, release what the worker holds and end
  pause,  // skip passes until resume
  resume,
};

using ScopeKindSet = std::set<core::ScopeTypes>;

struct ZebraChange {
  bool enabled = false;
  double threshold = 0.0;
  bool operator==(const ZebraChange&) const = default;
};

// Asks for the next frame unprocessed; the worker answers once, on the reply.
struct FrameRequest {
  std::shared_ptr<SingleFrameReply> reply;
  bool operator==(const FrameRequest&) const = default;
};

// A colour-picker marker on the live side of the picture, which the worker samples from each
// frame it renders.
struct LiveMarker {
  int marker = 0;
  core::PointF position;  // 0 to 1 of the picture
  bool operator==(const LiveMarker&) const = default;
};
// Replaces the markers sampled; empty while the colour picker is hidden.
using LiveMarkers = std::vector<LiveMarker>;

// The mask tool's rectangle as its top-left corner and size.
core::MaskState maskFromTopLeft(double top, double left, double width, double height, bool active);

using CaptureControl = std::variant<CaptureCommand,
                                    ScopeKindSet,            // replaces the active scope kinds
                                    core::SquareScopeTypes,  // replaces the square-scope kind
                                    core::MaskState,         // replaces the mask
                                    core::PeakingUpdate,     // replaces the peaking values it sets
                                    ZebraChange,             // replaces both zebra values
                                    FrameRequest,            // one frame, unprocessed
                                    core::nrv_rocl_colorspace_e,  // replaces the colour space
                                    LiveMarkers>;                 // replaces the markers sampled

// A line for the application log; the UI thread logs it under the worker's module tag.
struct CaptureLogLine {
  core::LogLevel level = core::LogLevel::info;
  std::string text;
};

// What a frame tells the source statistics, as the worker read it from its source kind, so the
// UI thread applies every kind's frames the same way.
struct FrameFigures {
  core::SizeF frameSize;
  double frameRate = 0.0;                  // 0: the source gives none
  std::optional<std::uint32_t> fourCC;     // DeckLink pixel format, camera subtype or NDI FourCC
  std::optional<double> aspectRatio;       // none: the statistics keep the present one
  std::optional<core::Timecode> timecode;  // none clears the timecode shown

  bool operator==(const FrameFigures&) const = default;
};

// The colour at one colour-picker marker, read from the frame this result was rendered from.
struct MarkerSample {
  int marker = 0;
  core::PointF position;  // the marker's position the sample was taken at (0-1 of the picture)
  core::PixelColor color;

  bool operator==(const MarkerSample&) const = default;
};

// One rendered frame.
struct FrameResult {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  imaging::RenderOutputs outputs;  // empty buffers: images not computed
  FrameFigures figures;
  std::optional<std::int64_t> renderStartTimeUs;  // system clock, before the render began
  std::vector<MarkerSample> markerSamples;        // of the live markers, read from this frame
};

// Microseconds since the epoch on the system clock, the time base of renderStartTimeUs.
std::int64_t systemClockNowUs();

}  // namespace nrv::input
