#pragma once
// What the scope views tell the capture workers: the set of waveform kinds some panel shows, or
// the square-scope kind. The workers render only those scopes.
#include "ui/scopes/model/scope_settings_changes.h"

#include <functional>
#include <variant>

namespace nrv::ui {

using ScopeControlMessage = std::variant<ActiveScopeKinds, core::SquareScopeTypes>;
using ScopeControlSender = std::function<void(const ScopeControlMessage&)>;

// Sends the message to every running capture worker (NDI video, camera, DeckLink, in that
// order) through the application's capture services.
void sendScopeCaptureControl(const ScopeControlMessage& message);

}  // namespace nrv::ui
