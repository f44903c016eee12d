#pragma once
// CoCreateInstance over a registry of in-process classes. Drivers are shared libraries in the
// folder "drivers" beside the COM runtime; the first request for
// a class that nobody registered loads each of them once and calls its entry point
// nrv_com_driver_register, which registers the driver's classes.

#include <cstdint>
#include <functional>

#include "nrv_com/guid.h"
#include "nrv_com/unknown.h"

namespace nrv::com {

enum ClsCtx : std::uint32_t {
  CLSCTX_INPROC_SERVER = 0x1,
  CLSCTX_INPROC_HANDLER = 0x2,
  CLSCTX_LOCAL_SERVER = 0x4,
  CLSCTX_REMOTE_SERVER = 0x10,
  CLSCTX_ALL =
      CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
};

// Creates a new object and answers the interface iid of it through out.
using ClassFactory = std::function<HRESULT(const Iid& iid, void** out)>;

// Registers (or replaces) the factory of a class.
void registerClass(const Clsid& clsid, ClassFactory factory);
void unregisterClass(const Clsid& clsid);

HRESULT CoCreateInstance(const Clsid& clsid, IUnknown* outer, std::uint32_t clsContext,
                         const Iid& iid, void** out);

// The entry point that each driver library exports.
inline constexpr const char* kDriverEntryPoint = "nrv_com_driver_register";
using DriverEntryPoint = void (*)();

}  // namespace nrv::com
