#pragma once
// The root interface of every COM object: identity queries and reference counting.

#include <cstdint>

#include "nrv_com/guid.h"
#include "nrv_com/result.h"

namespace nrv::com {

class IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{00000000-0000-0000-C000-000000000046}");

  // Answers a counted reference to the interface named by iid, or E_NOINTERFACE with *out
  // emptied.
  virtual HRESULT QueryInterface(const Iid& iid, void** out) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  // Objects are destroyed by their last Release, never through this interface.
  ~IUnknown() = default;
};

}  // namespace nrv::com
