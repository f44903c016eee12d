/*
 * Keeps the process-wide list of forced failures and the count of live objects. Simulated calls
 * ask take() before they do their work, under a mutex because they may come from several threads;
 * the count is atomic for the same reason.
 */
#include "failure_table.h"

#include <atomic>

namespace nrv::sim::decklink {
namespace {

std::atomic<std::size_t> liveObjects{0};

}  // namespace

FailureTable& FailureTable::instance() {
  static FailureTable* table = new FailureTable;  // outlives every object that asks it
  return *table;
}

void FailureTable::add(SimFailure failure) {
  std::lock_guard lock(mutex_);
  failures_.push_back(failure);
}

void FailureTable::clear() {
  std::lock_guard lock(mutex_);
  failures_.clear();
}

// The oldest matching entry wins and only that one is counted down. With times = 2, two calls
// fail, the second erases the entry, and the third finds nothing.
std::optional<HRESULT> FailureTable::take(SimCall call, std::int64_t persistentId,
                                          AttributeId attribute) {
  std::lock_guard lock(mutex_);
  for (auto it = failures_.begin(); it != failures_.end(); ++it) {
    if (it->call != call) continue;
    if (it->persistentId != kAnyDevice && it->persistentId != persistentId) continue;
    if (it->attribute != AttributeId{} && it->attribute != attribute) continue;
    const HRESULT result = it->result;
    if (it->times != kAlways && --it->times <= 0) failures_.erase(it);
    return result;
  }
  return std::nullopt;
}

LiveObject::LiveObject() { liveObjects.fetch_add(1); }
LiveObject::~LiveObject() { liveObjects.fetch_sub(1); }
std::size_t LiveObject::count() { return liveObjects.load(); }

}  // namespace nrv::sim::decklink
