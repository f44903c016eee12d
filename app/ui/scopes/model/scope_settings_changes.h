#pragma once
// The settings changes the scope panels make, as copies of the record with one field changed.
// A value that is not given (an empty choice or an undecided check box) falls back as the
// panels' controls say: a kind to its first member, a switch to the opposite of what is stored.
#include "core/settings/app_settings.h"

#include <optional>
#include <set>

namespace nrv::ui {

// The kinds the capture workers compute: each kind that some panel shows, once.
using ActiveScopeKinds = std::set<core::ScopeTypes>;
ActiveScopeKinds activeScopeKinds(const core::ScopeLayout& layout);

core::AppSettings withPanelScopeKind(core::AppSettings settings, int panelIndex,
                                     std::optional<core::ScopeTypes> kind);
core::AppSettings withScaleEnabled(core::AppSettings settings, core::ScopeTypes kind,
                                   std::optional<bool> value);
core::AppSettings withLinesEnabled(core::AppSettings settings, core::ScopeTypes kind,
                                   std::optional<bool> value);
core::AppSettings withScaleType(core::AppSettings settings, core::ScopeTypes kind,
                                core::WFScaleTypes scaleType);

core::AppSettings withSquareScopeType(core::AppSettings settings,
                                      std::optional<core::SquareScopeTypes> kind);
core::AppSettings withColoredVectorscopeBoxes(core::AppSettings settings,
                                              std::optional<bool> value);
core::AppSettings withShowSMPTEVectorscopeBoxes(core::AppSettings settings,
                                                std::optional<bool> value);
core::AppSettings withVectorscopeScale(core::AppSettings settings, double scale);

}  // namespace nrv::ui
