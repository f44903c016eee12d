#pragma once
// What the main screen's controllers read and change: the application's state holders, the
// texture slots, and the display name of the current source (nothing while none is open),
// which the input side keeps up to date.
#include "core/observable/observable.h"
#include "core/state/state_holders.h"
#include "imaging/textures/texture_registry.h"

#include <optional>
#include <string>

namespace nrv::ui {

using SourceNameHolder = core::Observable<std::optional<std::string>>;

struct MainScreenContext {
  core::StateHolders& state;
  imaging::TextureRegistry& textures;
  SourceNameHolder& sourceName;
};

}  // namespace nrv::ui
