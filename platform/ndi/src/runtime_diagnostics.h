// What tests may ask the runtime about itself: failures to fake, counters, the create calls'
// settings and the trace of lifecycle calls. Every member is safe to use from any thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ndi_sim_control.h"

namespace nrv::sim {

class RuntimeDiagnostics {
 public:
  void setFailure(NdiSimFailure failure, bool enabled);
  bool fails(NdiSimFailure failure) const;

  // Frames of a kind that fell due for a receiver: handed out, or skipped by a late reader.
  void countFramesDue(NdiSimFrameKind kind, int64_t count) { framesDue_[kind].fetch_add(count); }
  int64_t framesDue(NdiSimFrameKind kind) const { return framesDue_[kind].load(); }

  void countInvalidFree() { invalidFrees_.fetch_add(1); }
  int64_t invalidFrees() const { return invalidFrees_.load(); }

  void initialized() { initializeDepth_.fetch_add(1); }
  void destroyed();
  int32_t initializeDepth() const { return initializeDepth_.load(); }

  void trace(const char* call);
  std::string traceText() const;

  void recordRecvCreate(const NDIlib_recv_settings_t& settings);
  void recordFindCreate(const NDIlib_find_settings_t& settings);
  NdiSimCreateInfo createInfo() const;

  void reset();

 private:
  static constexpr size_t kFailureCount = 5;
  std::array<std::atomic<bool>, kFailureCount> failures_{};
  std::atomic<int64_t> invalidFrees_{0};
  std::array<std::atomic<int64_t>, 3> framesDue_{};  // by NdiSimFrameKind
  std::atomic<int32_t> initializeDepth_{0};

  mutable std::mutex mutex_;  // guards the two below
  std::vector<std::string> trace_;
  NdiSimCreateInfo createInfo_{};
};

}  // namespace nrv::sim
