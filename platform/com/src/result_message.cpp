// The message table of the COM runtime. The texts are those that the system shows for its
// codes; the standard library's system category cannot give them on Linux.

#include "nrv_com/result.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace nrv::com {
namespace {

class MessageTable {
 public:
  MessageTable()
      : messages_{
            {S_OK, "The operation completed successfully."},
            {S_FALSE, "Incorrect function."},
            {E_NOTIMPL, "Not implemented"},
            {E_NOINTERFACE, "No such interface supported"},
            {E_POINTER, "Invalid pointer"},
            {E_ABORT, "Operation aborted"},
            {E_FAIL, "Unspecified error"},
            {E_UNEXPECTED, "Catastrophic failure"},
            {E_ACCESSDENIED, "Access is denied."},
            {E_HANDLE, "The handle is invalid."},
            {E_OUTOFMEMORY,
             "Not enough memory resources are available to complete this operation."},
            {E_INVALIDARG, "The parameter is incorrect."},
            {CLASS_E_NOAGGREGATION,
             "Class does not support aggregation (or class object is remote)"},
            {REGDB_E_CLASSNOTREG, "Class not registered"},
            {CO_E_NOTINITIALIZED, "CoInitialize has not been called."},
            {RPC_E_CHANGED_MODE, "Cannot change thread mode after it is set."},
        } {}

  std::optional<std::string> find(HRESULT result) const {
    std::shared_lock lock(mutex_);
    auto found = messages_.find(result);
    if (found == messages_.end()) return std::nullopt;
    return found->second;
  }

  void add(HRESULT result, std::string message) {
    std::unique_lock lock(mutex_);
    messages_[result] = std::move(message);
  }

 private:
  mutable std::shared_mutex mutex_;
  std::unordered_map<HRESULT, std::string> messages_;
};

MessageTable& table() {
  static MessageTable instance;
  return instance;
}

}  // namespace

std::optional<std::string> resultMessage(HRESULT result) { return table().find(result); }

void registerResultMessage(HRESULT result, std::string message) {
  table().add(result, std::move(message));
}

}  // namespace nrv::com
