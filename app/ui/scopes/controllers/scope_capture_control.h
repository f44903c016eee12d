#pragma once
// What the scope views tell the capture workers: the set of waveform kinds some panel shows, or
// the square-scope kind. The workers render only those scopes.
#include "ui/scopes/model/scope_settings_changes.h"

#include "input/sources/capture_messages.h"

#include <functional>
#include <variant>

namespace nrv::ui {

using ScopeControlMessage = std::variant<ActiveScopeKinds, core::SquareScopeTypes>;
using ScopeControlSender = std::function<void(const ScopeControlMessage&)>;

// Sends each message as a capture control through send (to every running capture worker);
// none: the messages go nowhere.
ScopeControlSender scopeControlSender(std::function<void(const input::CaptureControl&)> send);

}  // namespace nrv::ui
