/*
 * Holds what tests set and read back, in two groups. Flags and counters are separate atomics that
 * need no lock, while the trace and the create settings share the mutex because they are larger
 * than one atomic value.
 */
#include "runtime_diagnostics.h"

#include <cstring>

namespace nrv::sim {

void RuntimeDiagnostics::setFailure(NdiSimFailure failure, bool enabled) {
  // A negative value becomes a huge size_t here, so the single comparison below rejects both ends
  // of the range.
  const auto index = static_cast<size_t>(failure);
  if (index < kFailureCount) {
    failures_[index].store(enabled);
  }
}

bool RuntimeDiagnostics::fails(NdiSimFailure failure) const {
  const auto index = static_cast<size_t>(failure);
  return index < kFailureCount && failures_[index].load();
}

void RuntimeDiagnostics::destroyed() {
  int32_t depth = initializeDepth_.load();
  // Lowers the depth but stops at 0, however many destroy calls arrive. A failed exchange reloads
  // depth, so the test for > 0 is repeated on the current value.
  while (depth > 0 && !initializeDepth_.compare_exchange_weak(depth, depth - 1)) {
  }
}

void RuntimeDiagnostics::trace(const char* call) {
  const std::lock_guard lock(mutex_);
  trace_.emplace_back(call);
}

std::string RuntimeDiagnostics::traceText() const {
  const std::lock_guard lock(mutex_);
  std::string text;
  for (const std::string& call : trace_) {
    if (!text.empty()) {
      text += ',';
    }
    text += call;
  }
  return text;
}

void RuntimeDiagnostics::recordRecvCreate(const NDIlib_recv_settings_t& settings) {
  const std::lock_guard lock(mutex_);
  createInfo_.recvColorFormat = settings.colorFormat;
  createInfo_.recvBandwidth = settings.bandwidth;
  createInfo_.recvAllowVideoFields = settings.allowVideoFields ? 1 : 0;
  // Clearing the whole field first and copying one byte less than its size guarantees a
  // terminator, even when the name is cut off.
  std::memset(createInfo_.recvName, 0, sizeof(createInfo_.recvName));
  if (settings.receiverName != nullptr) {
    std::strncpy(createInfo_.recvName, settings.receiverName, sizeof(createInfo_.recvName) - 1);
  }
}

void RuntimeDiagnostics::recordFindCreate(const NDIlib_find_settings_t& settings) {
  const std::lock_guard lock(mutex_);
  createInfo_.findShowLocalSources = settings.showLocalSources ? 1 : 0;
  createInfo_.findGroupsGiven = settings.groups != nullptr ? 1 : 0;
  createInfo_.findExtraIpsGiven = settings.extraIps != nullptr ? 1 : 0;
}

NdiSimCreateInfo RuntimeDiagnostics::createInfo() const {
  const std::lock_guard lock(mutex_);
  return createInfo_;
}

// initializeDepth_ is left as it is, so the balance of initialize and destroy calls carries on
// across a reset.
void RuntimeDiagnostics::reset() {
  for (auto& failure : failures_) {
    failure.store(false);
  }
  invalidFrees_.store(0);
  for (auto& due : framesDue_) {
    due.store(0);
  }
  const std::lock_guard lock(mutex_);
  trace_.clear();
  createInfo_ = NdiSimCreateInfo{};
}

}  // namespace nrv::sim
