#pragma once
// What the main screen's controllers read and change: the application's state holders, the
// texture slots, the display name of the current source (nothing while none is open), which
// the input side keeps up to date, and the way to the running capture workers.
#include "core/observable/observable.h"
#include "core/state/state_holders.h"
#include "imaging/textures/texture_registry.h"
#include "input/sources/capture_messages.h"

#include <functional>
#include <optional>
#include <string>

namespace nrv::ui {

using SourceNameHolder = core::Observable<std::optional<std::string>>;

struct MainScreenContext {
  core::StateHolders& state;
  imaging::TextureRegistry& textures;
  SourceNameHolder& sourceName;
  // Sends a control message to every running capture worker; none: the messages go nowhere.
  std::function<void(const input::CaptureControl&)> sendToCaptureWorkers;
  // Reads a pixel of the live picture or the still through the renderer, for a colour-picker
  // marker placed there; none: a marker takes its colour from the next frame's samples.
  std::function<core::PixelColor(int x, int y, bool fromReference)> readPixel;
};

}  // namespace nrv::ui
