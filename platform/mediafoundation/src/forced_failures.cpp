/*
 * Keeps a mutex-guarded list of planned failures that simulated calls consult through
 * forcedResult. The first entry that matches the call and key decides alone, so matching entries
 * act in the order they were added.
 */
#include "forced_failures.h"

#include <mutex>
#include <vector>

namespace nrv::sim {
namespace {

struct FailureTable {
  std::mutex mutex;
  std::vector<ForcedFailure> entries;  // guarded by mutex
};

FailureTable& failureTable() {
  static FailureTable* const table = new FailureTable;
  return *table;
}

// An entry without a key matches the call with any key or none; an entry with a key does not match
// a call that passes none.
bool matches(const ForcedFailure& failure, SimCall call, const Guid* key) {
  if (failure.call != call) return false;
  return !failure.key || (key != nullptr && *failure.key == *key);
}

}  // namespace

void forceFailure(const ForcedFailure& failure) {
  FailureTable& table = failureTable();
  std::lock_guard lock(table.mutex);
  table.entries.push_back(failure);
}

void clearForcedFailures() {
  FailureTable& table = failureTable();
  std::lock_guard lock(table.mutex);
  table.entries.clear();
}

HRESULT forcedResult(SimCall call, const Guid* key) {
  FailureTable& table = failureTable();
  std::lock_guard lock(table.mutex);
  for (auto it = table.entries.begin(); it != table.entries.end(); ++it) {
    if (!matches(*it, call, key)) continue;
    if (it->callsToSkip > 0) {
      --it->callsToSkip;
      return com::S_OK;
    }
    const HRESULT result = it->result;
    // With callsToSkip 1 and callsToFail 2, matching calls get S_OK, the failure, the failure, and
    // then the entry is gone. A callsToFail that starts at 0 is not counted down, so the entry
    // fails calls until the table is cleared.
    if (it->callsToFail > 0 && --it->callsToFail == 0) table.entries.erase(it);
    return result;
  }
  return com::S_OK;
}

}  // namespace nrv::sim
