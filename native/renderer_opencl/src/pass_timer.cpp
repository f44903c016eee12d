/*
 * Collects the launch events of a frame and, once the frame is done, turns them into device times
 * summed by pass name. The events must have completed by then, since their profiling times are
 * read without waiting. After a full reporting period the means go to the log and the sums start
 * again.
 */
#include "pass_timer.h"

#include "log_sink.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace nrv::renderer {
namespace {

constexpr int framesPerReport = 120;

double durationMs(cl_event event) {
  // Profiling times are in nanoseconds, so 2,500,000 becomes 2.5 ms. An event that cannot be read
  // counts as 0.
  cl_ulong start = 0;
  cl_ulong end = 0;
  if (clGetEventProfilingInfo(event, CL_PROFILING_COMMAND_START, sizeof(start), &start, nullptr) !=
          CL_SUCCESS ||
      clGetEventProfilingInfo(event, CL_PROFILING_COMMAND_END, sizeof(end), &end, nullptr) !=
          CL_SUCCESS) {
    return 0.0;
  }
  return static_cast<double>(end - start) / 1.0e6;
}

}  // namespace

bool PassTimer::enabled() {
  static const bool on = [] {
    const char* value = std::getenv("NRV_RENDERER_PROFILE");
    return value != nullptr && std::string_view(value) == "1";
  }();
  return on;
}

PassTimer::~PassTimer() { releasePending(); }

void PassTimer::record(const char* pass, cl_event event) {
  // The extra reference keeps the event alive until releasePending gives it back.
  if (enabled() && event != nullptr && clRetainEvent(event) == CL_SUCCESS) {
    pending_.emplace_back(pass, event);
  }
}

void PassTimer::releasePending() {
  for (auto& [pass, event] : pending_) {
    if (event != nullptr) {
      clReleaseEvent(event);
    }
  }
  pending_.clear();
}

void PassTimer::frameDone() {
  if (!enabled()) {
    return;
  }
  for (const auto& [pass, event] : pending_) {
    if (event == nullptr) {
      continue;
    }
    // Compares text, not pointers, so several launches under one name add up.
    auto total = std::find_if(totalsMs_.begin(), totalsMs_.end(),
                              [&](const auto& t) { return t.first == pass; });
    if (total == totalsMs_.end()) {
      totalsMs_.emplace_back(pass, 0.0);
      total = totalsMs_.end() - 1;
    }
    total->second += durationMs(event);
  }
  releasePending();
  if (++frames_ < framesPerReport) {
    return;
  }
  std::string line = "Render passes, mean ms a frame over " + std::to_string(frames_) + " frames:";
  for (const auto& [pass, ms] : totalsMs_) {
    char value[32];
    // Divides by all frames of the period, including those in which the pass did not run.
    std::snprintf(value, sizeof(value), " %.2f", ms / frames_);
    line += " " + pass + value;
  }
  logMessage(LogLevel::info, line);
  totalsMs_.clear();
  frames_ = 0;
}

}  // namespace nrv::renderer
