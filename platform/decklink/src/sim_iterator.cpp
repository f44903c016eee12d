/*
 * Walks a fixed copy of the device list and reports the API version from the same object. The
 * methods check their output pointer, then ask the failure table, and do the real work last, so a
 * forced failure leaves the position in the list unchanged.
 */
#include "sim_iterator.h"

namespace nrv::sim::decklink {

using com::E_INVALIDARG;
using com::E_POINTER;
using com::S_FALSE;
using com::S_OK;

HRESULT SimIterator::QueryInterface(const com::Iid& iid, void** out) {
  if (out != nullptr && iid == api::IDeckLinkAPIInformation::iid) {
    if (auto failure = FailureTable::instance().take(SimCall::queryApiInformation, kAnyDevice)) {
      *out = nullptr;
      return *failure;
    }
  }
  return ComObject::QueryInterface(iid, out);
}

HRESULT SimIterator::Next(api::IDeckLink** device) {
  if (device == nullptr) return E_POINTER;
  *device = nullptr;
  // Past the last device there is no ID to look up, so kAnyDevice stands in and the table is still
  // asked before the end is reported.
  const std::int64_t id = next_ < devices_.size() ? devices_[next_]->persistentId() : kAnyDevice;
  if (auto failure = FailureTable::instance().take(SimCall::iteratorNext, id)) return *failure;
  if (next_ >= devices_.size()) return S_FALSE;
  // The position moves on here, and detach passes the reference to the caller, who must release
  // it.
  com::ComPtr<api::IDeckLink> result = devices_[next_++];
  *device = result.detach();
  return S_OK;
}

HRESULT SimIterator::GetInt(api::ApiInformationId id, std::int64_t* value) {
  if (value == nullptr) return E_POINTER;
  if (auto failure = FailureTable::instance().take(SimCall::apiGetInt, kAnyDevice)) return *failure;
  if (id != api::ApiInformationId::version) return E_INVALIDARG;
  *value = apiVersion_;
  return S_OK;
}

}  // namespace nrv::sim::decklink
