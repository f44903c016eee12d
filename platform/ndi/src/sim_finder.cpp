#include "sim_finder.h"

#include <cstring>

namespace nrv::sim {

namespace {

std::unique_ptr<char[]> copyText(const std::string& text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  std::memcpy(copy.get(), text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace

bool SimFinder::waitForChange(uint32_t timeoutMs) {
  const auto deadline = SimNetwork::Clock::now() + std::chrono::milliseconds(timeoutMs);
  auto held = network_.lock();
  while (network_.sourcesLocked() == lastHandedOut_) {
    if (SimNetwork::Clock::now() >= deadline) {
      return false;
    }
    network_.waitUntil(held, deadline);
  }
  return true;
}

const NDIlib_source_t* SimFinder::currentSources(uint32_t* count) {
  auto next = std::make_unique<SourceArray>();
  std::unique_ptr<SourceArray> previous;  // freed after the lock is let go
  auto held = network_.lock();
  lastHandedOut_ = network_.sourcesLocked();
  for (const SourceEntry& source : lastHandedOut_) {
    NDIlib_source_t record{};
    next->texts.push_back(copyText(source.name));
    record.name = next->texts.back().get();
    if (source.url) {
      next->texts.push_back(copyText(*source.url));
      record.urlAddress = next->texts.back().get();
    }
    next->records.push_back(record);
  }
  previous = std::move(array_);
  array_ = std::move(next);
  if (count != nullptr) {
    *count = static_cast<uint32_t>(array_->records.size());
  }
  return array_->records.empty() ? nullptr : array_->records.data();
}

}  // namespace nrv::sim
