// The framework's plain functions: startup, attribute stores, device enumeration and readers.

#include <cstdlib>
#include <cstring>

#include "attribute_store.h"
#include "device_objects.h"
#include "nrv_mf/mf_api.h"
#include "simulation_state.h"
#include "source_reader.h"

namespace nrv::mf {

using sim::forcedResult;
using sim::SimCall;
using sim::simulation;

namespace {

// Takes the simulation mutex itself and frees it on return, so callers must not already hold it.
bool started() {
  std::lock_guard lock(simulation().mutex);
  return simulation().startups > 0;
}

}  // namespace

// Startups are counted, not flagged: after two successful calls, one MFShutdown still leaves
// started() true. A forced failure or a wrong version leaves the count as it was.
HRESULT MFStartup(ULONG version, DWORD /*flags*/) {
  if (const HRESULT forced = forcedResult(SimCall::mfStartup)) return forced;
  if (version != MF_VERSION) return MF_E_BAD_STARTUP_VERSION;
  std::lock_guard lock(simulation().mutex);
  ++simulation().startups;
  return com::S_OK;
}

HRESULT MFShutdown() {
  if (const HRESULT forced = forcedResult(SimCall::mfShutdown)) return forced;
  std::lock_guard lock(simulation().mutex);
  // Refusing an unmatched shutdown keeps the decrement below from taking the count under zero.
  if (simulation().startups == 0) return MF_E_PLATFORM_NOT_INITIALIZED;
  --simulation().startups;
  return com::S_OK;
}

HRESULT MFCreateAttributes(IMFAttributes** attributes, UINT32 /*initialSize*/) {
  if (attributes == nullptr) return com::E_POINTER;
  *attributes = nullptr;
  if (const HRESULT forced = forcedResult(SimCall::mfCreateAttributes)) return forced;
  *attributes = com::makeComObject<sim::AttributeStore>().detach();
  return com::S_OK;
}

// Both outputs are cleared before the later checks, so a failure past the pointer check leaves a
// null array and a count of 0. No cameras is a success with the same outputs. Otherwise the caller
// owns the array, to be freed with CoTaskMemFree, and one reference to each entry.
HRESULT MFEnumDeviceSources(IMFAttributes* attributes, IMFActivate*** sources, UINT32* count) {
  if (attributes == nullptr || sources == nullptr || count == nullptr) return com::E_POINTER;
  *sources = nullptr;
  *count = 0;
  if (const HRESULT forced = forcedResult(SimCall::mfEnumDeviceSources)) return forced;
  if (!started()) return MF_E_PLATFORM_NOT_INITIALIZED;
  Guid sourceType;
  if (com::failed(attributes->GetGUID(MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE, &sourceType))) {
    return com::E_INVALIDARG;
  }
  // Only video capture devices are simulated; any other kind lists nothing.
  if (sourceType != MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_GUID) return com::S_OK;
  // Works on a copy, so a setCameras call on another thread cannot change the list between sizing
  // the array and filling it.
  const std::vector<sim::SimCamera> cameras = sim::attachedCameras();
  if (cameras.empty()) return com::S_OK;
  auto* array =
      static_cast<IMFActivate**>(com::CoTaskMemAlloc(cameras.size() * sizeof(IMFActivate*)));
  if (array == nullptr) return com::E_OUTOFMEMORY;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    array[i] = com::makeComObject<sim::DeviceActivation>(cameras[i]).detach();
  }
  *sources = array;
  *count = static_cast<UINT32>(cameras.size());
  return com::S_OK;
}

HRESULT MFCreateSourceReaderFromMediaSource(IMFMediaSource* source, IMFAttributes* attributes,
                                            IMFSourceReader** reader) {
  if (source == nullptr || reader == nullptr) return com::E_POINTER;
  *reader = nullptr;
  if (const HRESULT forced = forcedResult(SimCall::createSourceReader)) return forced;
  if (!started()) return MF_E_PLATFORM_NOT_INITIALIZED;
  // The reader needs the camera description behind the source, so a source of any other class is
  // refused.
  auto* simulated = dynamic_cast<sim::MediaSource*>(source);
  if (simulated == nullptr) return com::E_INVALIDARG;
  if (simulated->isShutDown()) return MF_E_SHUTDOWN;
  com::ComPtr<IMFSourceReaderCallback> callback;
  if (attributes != nullptr) {
    const HRESULT found = attributes->GetUnknown(MF_SOURCE_READER_ASYNC_CALLBACK,
                                                 IMFSourceReaderCallback::iid, callback.putVoid());
    // A missing callback is no error: the reader is then synchronous. Other failures to fetch it
    // go back to the caller.
    if (com::failed(found) && found != MF_E_ATTRIBUTENOTFOUND) return found;
  }
  auto made = com::makeComObject<sim::SourceReader>(com::ComPtr<sim::MediaSource>::share(simulated),
                                                    std::move(callback));
  // Control calls find a reader by its camera's symbolic link. A second asynchronous reader on the
  // same camera replaces the first entry, so those calls reach the newest one; synchronous readers
  // are not entered.
  if (made->core()->isAsync()) {
    std::lock_guard lock(simulation().mutex);
    simulation().asyncReaders[simulated->camera().symbolicLink] = made->core();
  }
  // Started only after the lock above is released and the reader is entered in the map, so control
  // calls can find it before its first frame.
  made->core()->startFreeRunning();
  *reader = made.detach();
  return com::S_OK;
}

}  // namespace nrv::mf
