#include "ui/scopes/controllers/scope_capture_control.h"

#include "input/sources/capture_service.h"

namespace nrv::ui {

void sendScopeCaptureControl(const ScopeControlMessage& message) {
  std::visit([](const auto& value) { input::sendCaptureControl(input::CaptureControl(value)); },
             message);
}

}  // namespace nrv::ui
