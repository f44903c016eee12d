// A small synchronous publish-and-subscribe bus for application-wide events.
// Events are used on the main (UI) thread only; handlers run inside broadcastEvent.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace nrv::core {

// The argument record handlers get when the broadcaster passes none.
class AppEventArgs {
 public:
  virtual ~AppEventArgs() = default;
};

// An argument record carrying one message text.
class MessageEventArgs : public AppEventArgs {
 public:
  explicit MessageEventArgs(std::string message) : message(std::move(message)) {}
  std::string message;
};

// A handler is identified by its object: subscribing the same handler twice lists it twice,
// and unsubscribing removes its first occurrence.
using EventHandlerFunction = std::function<void(const AppEventArgs&)>;
using EventHandler = std::shared_ptr<const EventHandlerFunction>;

EventHandler makeEventHandler(EventHandlerFunction function);

// A handler of an event whose argument kind is Args.
template <class Args>
EventHandler makeTypedEventHandler(std::function<void(const Args&)> function) {
  return makeEventHandler([function = std::move(function)](const AppEventArgs& args) {
    function(static_cast<const Args&>(args));  // broadcastEvent checked the kind
  });
}

// Thrown by broadcastEvent when the arguments are not of the event's argument kind.
class EventArgsError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class AppEvent {
 public:
  // An event whose handlers take Args; args_kind_name names Args in error texts.
  template <class Args>
  static AppEvent withArgs(std::string args_kind_name, std::string name = {}) {
    return AppEvent(std::move(name), std::move(args_kind_name), [](const AppEventArgs& args) {
      if constexpr (std::is_same_v<Args, AppEventArgs>) {
        return true;
      } else {
        return dynamic_cast<const Args*>(&args) != nullptr;
      }
    });
  }

  const std::string& name() const { return name_; }
  const std::string& argsKindName() const { return args_kind_name_; }
  std::size_t handlerCount() const { return handlers_.size(); }

 private:
  using ArgsCheck = bool (*)(const AppEventArgs&);
  AppEvent(std::string name, std::string args_kind_name, ArgsCheck accepts);

  friend void subscribeEvent(AppEvent& event, EventHandler handler);
  friend void unsubscribeEvent(AppEvent& event, const EventHandler& handler);
  friend bool broadcastEvent(AppEvent& event, const AppEventArgs* args);

  std::string name_;
  std::string args_kind_name_;
  ArgsCheck accepts_;
  std::vector<EventHandler> handlers_;
};

void subscribeEvent(AppEvent& event, EventHandler handler);
void unsubscribeEvent(AppEvent& event, const EventHandler& handler);

// False when the event has no handlers. Otherwise calls each handler in list order with the
// same arguments (a fresh AppEventArgs when args is null) and yields true. A handler added
// during the broadcast is called too. Arguments of the wrong kind throw EventArgsError
// "Incorrect args being broadcast - args should be a <kind>"; any exception of a handler
// propagates unchanged and the later handlers are not called.
bool broadcastEvent(AppEvent& event, const AppEventArgs* args = nullptr);
inline bool broadcastEvent(AppEvent& event, const AppEventArgs& args) {
  return broadcastEvent(event, &args);
}

}  // namespace nrv::core
