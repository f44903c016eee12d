/*
 * Implements the attribute methods once, as a template base that puts them under whichever
 * attribute interface the derived object exposes. Public methods check for forced failures and
 * null pointers, then go through get() and set(), which hold the mutex around the shared map. Each
 * value keeps the type it was stored with, and a read must ask for that same type. Strings and
 * objects are copied out under the lock, so allocation and QueryInterface run without it.
 */
#pragma once
// The attribute-store half of every simulated object that carries attributes (stores made by
// MFCreateAttributes, media types, device activations): typed values by key, thread-safe.

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>

#include "forced_failures.h"
#include "live_objects.h"
#include "nrv_mf/mf_api.h"

namespace nrv::sim {

using AttributeValue =
    std::variant<std::uint32_t, std::uint64_t, Guid, std::u16string, com::ComPtr<com::IUnknown>>;

// Interface must derive from IMFAttributes, or the overrides below do not compile. Methods that a
// derived interface adds are left to the subclass.
template <class Interface, class... More>
class AttributeStoreBase : public com::ComObject<Interface, More...> {
 public:
  HRESULT GetUINT32(const Guid& key, mf::UINT32* value) override { return get(key, value); }
  HRESULT GetUINT64(const Guid& key, mf::UINT64* value) override {
    // S_OK is 0, so the branch is taken just when a failure is forced. Passing the key lets a test
    // fail one attribute and leave the others working.
    if (const HRESULT forced = forcedResult(SimCall::attributesGetUint64, &key)) return forced;
    return get(key, value);
  }
  HRESULT GetGUID(const Guid& key, Guid* value) override {
    if (const HRESULT forced = forcedResult(SimCall::attributesGetGuid, &key)) return forced;
    return get(key, value);
  }

  HRESULT GetAllocatedString(const Guid& key, mf::LPWSTR* value, mf::UINT32* length) override {
    if (value == nullptr) return com::E_POINTER;
    *value = nullptr;
    // The out-pointer is already null here, so a failure from this point on leaves the caller
    // nothing to free.
    if (const HRESULT forced = forcedResult(SimCall::attributesGetAllocatedString, &key)) {
      return forced;
    }
    std::u16string text;
    if (const HRESULT result = get(key, &text); com::failed(result)) return result;
    // Leaves room for the terminator: "abc" needs 4 * 2 = 8 bytes.
    auto* copy = static_cast<char16_t*>(com::CoTaskMemAlloc((text.size() + 1) * sizeof(char16_t)));
    if (copy == nullptr) return com::E_OUTOFMEMORY;
    std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    *value = copy;
    // The length is optional and excludes the terminator, so "abc" reports 3.
    if (length != nullptr) *length = static_cast<mf::UINT32>(text.size());
    return com::S_OK;
  }

  HRESULT GetUnknown(const Guid& key, const mf::Iid& interfaceId, void** object) override {
    if (object == nullptr) return com::E_POINTER;
    *object = nullptr;
    // This local pointer holds its own reference, so the object survives if another thread
    // replaces the attribute before QueryInterface runs.
    com::ComPtr<com::IUnknown> unknown;
    if (const HRESULT result = get(key, &unknown); com::failed(result)) return result;
    return unknown->QueryInterface(interfaceId, object);
  }

  HRESULT SetUINT32(const Guid& key, mf::UINT32 value) override {
    if (const HRESULT forced = forcedResult(SimCall::attributesSetUint32, &key)) return forced;
    return set(key, value);
  }
  HRESULT SetUINT64(const Guid& key, mf::UINT64 value) override { return set(key, value); }
  HRESULT SetGUID(const Guid& key, const Guid& value) override {
    if (const HRESULT forced = forcedResult(SimCall::attributesSetGuid, &key)) return forced;
    return set(key, value);
  }
  HRESULT SetString(const Guid& key, mf::LPCWSTR value) override {
    // Building a u16string from a null pointer is undefined, so null is turned away first.
    if (value == nullptr) return com::E_POINTER;
    return set(key, std::u16string(value));
  }
  HRESULT SetUnknown(const Guid& key, com::IUnknown* value) override {
    if (const HRESULT forced = forcedResult(SimCall::attributesSetUnknown, &key)) return forced;
    // GetUnknown calls through the stored pointer without a null check, so null must not get in
    // here.
    if (value == nullptr) return com::E_POINTER;
    return set(key, com::ComPtr<com::IUnknown>::share(value));
  }

  HRESULT GetCount(mf::UINT32* count) override {
    if (count == nullptr) return com::E_POINTER;
    std::lock_guard lock(mutex_);
    *count = static_cast<mf::UINT32>(values_.size());
    return com::S_OK;
  }

 protected:
  // A missing key and a wrong type give different errors, and in both cases *value stays
  // untouched.
  template <class T>
  HRESULT get(const Guid& key, T* value) const {
    if (value == nullptr) return com::E_POINTER;
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return mf::MF_E_ATTRIBUTENOTFOUND;
    const T* typed = std::get_if<T>(&found->second);
    if (typed == nullptr) return mf::MF_E_INVALIDTYPE;
    *value = *typed;
    return com::S_OK;
  }

  // The argument's exact type picks the variant alternative, which get() later has to match.
  // Setting an existing key replaces its value, even with one of another type.
  HRESULT set(const Guid& key, AttributeValue value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(key, std::move(value));
    return com::S_OK;
  }

 private:
  // Mutable because get() is const and still has to lock.
  mutable std::mutex mutex_;
  std::unordered_map<Guid, AttributeValue> values_;  // guarded by mutex_
  LiveObject live_;
};

// A plain store, as MFCreateAttributes makes it.
class AttributeStore final : public AttributeStoreBase<mf::IMFAttributes> {};

}  // namespace nrv::sim
