// The one port into the main (Qt GUI) thread.
#pragma once

#include <cstdint>
#include <functional>

namespace nrv::core {

// Queues task to run on the main thread's event loop, after the events already queued; tasks
// of one poster run in the order posted. Never blocks and may be called from any thread.
// Without a running Qt application (none yet, or already destroyed) the task is destroyed
// unrun and the result is false. An exception thrown by the task is logged and reported,
// never passed on.
bool postToMain(std::function<void()> task);

// True on the thread that runs the Qt application (or, before there is one, the process's
// first thread).
bool isMainThread();

// Tasks destroyed unrun because no Qt application was there to run them.
std::uint64_t undeliveredMainTaskCount();

}  // namespace nrv::core
