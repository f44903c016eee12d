// The application's events, one instance each for the whole application.
#pragma once

#include "core/events/event_bus.h"

namespace nrv::core {

// What the scopes or the picture show changed; the reference overlay renders again.
AppEvent& displaySettingsChangedEvent();
// The log service stored an entry; log views rebuild.
AppEvent& logAddedEvent();
// The log panel was shown; the log service resets its unseen counters.
AppEvent& logsViewedEvent();
// An error entry was logged; the main window updates its log badge.
AppEvent& errorLoggedEvent();
// An error entry was logged (MessageEventArgs: the message); a notification shows it.
AppEvent& errorMessageEvent();

}  // namespace nrv::core
