#pragma once
// What the scope views tell the capture workers: the set of waveform kinds some panel shows, or
// the square-scope kind. The workers render only those scopes.
#include "ui/scopes/model/scope_settings_changes.h"

#include <functional>
#include <string>
#include <variant>

namespace nrv::ui {

using ScopeControlMessage = std::variant<ActiveScopeKinds, core::SquareScopeTypes>;
using ScopeControlSender = std::function<void(const ScopeControlMessage&)>;

// Sends the message to every capture worker whose control port is known (NDI video, camera,
// DeckLink). The capture side installs the route that reaches them; until then the message
// reaches no one, as there is no worker to tell.
void sendScopeCaptureControl(const ScopeControlMessage& message);
void setScopeCaptureControlRoute(ScopeControlSender route);

// "{ScopeTypes.luma, ScopeTypes.rgbParade}" or "SquareScopeTypes.vector".
std::string toText(const ScopeControlMessage& message);

}  // namespace nrv::ui
