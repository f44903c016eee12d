#include "core/events/event_bus.h"

#include <algorithm>

namespace nrv::core {

EventHandler makeEventHandler(EventHandlerFunction function) {
  return std::make_shared<const EventHandlerFunction>(std::move(function));
}

AppEvent::AppEvent(std::string name, std::string args_kind_name, ArgsCheck accepts)
    : name_(std::move(name)), args_kind_name_(std::move(args_kind_name)), accepts_(accepts) {}

void subscribeEvent(AppEvent& event, EventHandler handler) {
  if (handler) {
    event.handlers_.push_back(std::move(handler));
  }
}

void unsubscribeEvent(AppEvent& event, const EventHandler& handler) {
  auto& handlers = event.handlers_;
  const auto found = std::find(handlers.begin(), handlers.end(), handler);
  if (found != handlers.end()) {
    handlers.erase(found);
  }
}

bool broadcastEvent(AppEvent& event, const AppEventArgs* args) {
  if (event.handlers_.empty()) {
    return false;
  }
  const AppEventArgs empty_args;
  const AppEventArgs& given = args != nullptr ? *args : empty_args;
  if (!event.accepts_(given)) {
    throw EventArgsError("Incorrect args being broadcast - args should be a " +
                         event.args_kind_name_);
  }
  // The length is read again before each call, so handlers added meanwhile run too; the
  // handler is copied first because the list may grow while it runs.
  for (std::size_t i = 0; i < event.handlers_.size(); ++i) {
    const EventHandler handler = event.handlers_[i];
    (*handler)(given);
  }
  return true;
}

}  // namespace nrv::core
