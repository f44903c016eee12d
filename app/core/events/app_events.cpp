/*
 * Creates the application's shared events as function-local statics, each built on first use with
 * the argument type its broadcasts are checked against, so static initialisation order does not
 * matter.
 */
#include "core/events/event_bus.h"

namespace nrv::core {
namespace {

AppEvent plainEvent() { return AppEvent::withArgs<AppEventArgs>("AppEventArgs"); }

}  // namespace

AppEvent& logAddedEvent() {
  static AppEvent event = plainEvent();
  return event;
}

AppEvent& logsViewedEvent() {
  static AppEvent event = plainEvent();
  return event;
}

AppEvent& errorLoggedEvent() {
  static AppEvent event = plainEvent();
  return event;
}

AppEvent& errorMessageEvent() {
  static AppEvent event = AppEvent::withArgs<MessageEventArgs>("MessageEventArgs");
  return event;
}

}  // namespace nrv::core
