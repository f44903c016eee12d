#pragma once
// The display colours of the log's colour modifiers, as the log viewer paints them.
#include <QColor>

#include <optional>

#include "core/log/log_types.h"

namespace nrv::ui {

QColor displayColor(core::LogFormatModifiers modifier);

// The colour of a level's tag; none (the default text colour) for info.
std::optional<QColor> levelTagColor(core::LogLevel level);
QColor moduleTagColor(core::LogServices module);

}  // namespace nrv::ui
