#pragma once
// The framework's own thread: reader callbacks and free-running cameras' frame timers run
// here, one task at a time, as the real framework calls its callbacks on threads of its own.
// The queue lives for the whole process, so a task may release the last reference to the
// object that scheduled it.

#include <chrono>
#include <functional>

namespace nrv::sim {

using WorkClock = std::chrono::steady_clock;

void postWork(std::function<void()> task);
void postWorkAt(WorkClock::time_point due, std::function<void()> task);
bool onWorkQueueThread();

}  // namespace nrv::sim
