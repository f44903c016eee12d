/*
 * Turns either kind of scope message into a capture control and passes it on, or drops it without
 * a callback.
 */
#include "ui/scopes/controllers/scope_capture_control.h"

namespace nrv::ui {

ScopeControlSender scopeControlSender(std::function<void(const input::CaptureControl&)> send) {
  return [send = std::move(send)](const ScopeControlMessage& message) {
    if (!send) return;
    std::visit([&send](const auto& value) { send(input::CaptureControl(value)); }, message);
  };
}

}  // namespace nrv::ui
