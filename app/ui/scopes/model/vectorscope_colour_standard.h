#pragma once
// The colour standard the vectorscope graticule is drawn for: the user's colour-space override,
// or else the one the renderer picks from the source's frame size (so traces meet their targets).
#include "core/settings/app_settings.h"
#include "core/state/source_stats.h"

#include <QString>

namespace nrv::ui {

core::YUVColorSpaces vectorscopeColourStandard(const core::AppSettings& settings,
                                               const core::SourceStats& stats);

// "BT.601", "BT.709", "BT.2020".
QString colourStandardLabel(core::YUVColorSpaces standard);

}  // namespace nrv::ui
