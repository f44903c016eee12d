// Device time of each render pass, for tuning on a user's device: with
// NRV_RENDERER_PROFILE=1 the pipeline logs each pass's mean milliseconds every 120 frames.
// Off by default, and then free: no events are made.
#pragma once

#include "cl_call.h"

#include <string>
#include <utility>
#include <vector>

namespace nrv::renderer {

class PassTimer {
 public:
  // Read once a process; queues need CL_QUEUE_PROFILING_ENABLE for it.
  static bool enabled();

  PassTimer() = default;
  ~PassTimer();
  PassTimer(const PassTimer&) = delete;
  PassTimer& operator=(const PassTimer&) = delete;

  // Times `pass` by the event of its launch, which the caller keeps (retained here when
  // timing is on).
  void record(const char* pass, cl_event event);
  // After the queue has finished a frame: adds up its passes, logs every 120 frames.
  void frameDone();

 private:
  void releasePending();

  std::vector<std::pair<const char*, cl_event>> pending_;
  std::vector<std::pair<std::string, double>> totalsMs_;  // in first-seen order
  int frames_ = 0;
};

}  // namespace nrv::renderer
