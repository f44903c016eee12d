#include "ui/scopes/controllers/scope_capture_control.h"

#include "core/settings/enum_table.h"

namespace nrv::ui {

namespace {

// UI thread only, like every sender of control messages.
ScopeControlSender& route() {
  static ScopeControlSender sender;
  return sender;
}

}  // namespace

void sendScopeCaptureControl(const ScopeControlMessage& message) {
  if (route()) {
    route()(message);
  }
}

void setScopeCaptureControlRoute(ScopeControlSender sender) { route() = std::move(sender); }

std::string toText(const ScopeControlMessage& message) {
  if (const auto* kinds = std::get_if<ActiveScopeKinds>(&message)) {
    std::string text = "{";
    for (core::ScopeTypes kind : *kinds) {
      text += (text.size() > 1 ? ", " : "") + core::enumText(kind);
    }
    return text + "}";
  }
  return core::enumText(std::get<core::SquareScopeTypes>(message));
}

}  // namespace nrv::ui
