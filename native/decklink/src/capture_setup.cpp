// Starting and ending the API: initialize, dispose and the version query.

#include <new>

#include "capture.h"
#include "failure_line.h"
#include "nrv_com/apartment.h"
#include "nrv_com/class_registry.h"

namespace nrv::native::decklink {

using com::E_ABORT;
using com::E_POINTER;

Capture& Capture::instance() {
  // Never destroyed: the API's threads may still call into it while the process ends. It
  // lives in the library's own storage, not on the heap, so once dispose has released what it
  // holds, unloading the library leaves nothing of it behind.
  alignas(Capture) static unsigned char storage[sizeof(Capture)];
  static Capture* const capture = new (storage) Capture;
  return *capture;
}

HRESULT Capture::initialize(bool verbose) {
  std::lock_guard lock(mutex_);
  return initializeLocked(verbose);
}

HRESULT Capture::initializeLocked(bool verbose) {
  setVerbose(verbose);
  if (!initialized_ && !comStarted_) {
    const HRESULT started = com::CoInitializeEx(nullptr, com::COINIT_APARTMENTTHREADED);
    if (com::failed(started)) {
      logFailure(started, LogLevel::error);
      return started;
    }
    comStarted_ = true;
  }
  iterator_.reset();
  const HRESULT created = com::CoCreateInstance(api::kIteratorClass, nullptr, com::CLSCTX_ALL,
                                                api::IDeckLinkIterator::iid, iterator_.putVoid());
  if (com::failed(created)) {
    logFailure(created, LogLevel::error);
    if (created == com::REGDB_E_CLASSNOTREG) {
      logLine("The DeckLink driver is not installed: no DeckLink device can be used.",
              LogLevel::error);
    }
    return created;
  }
  profileCallback_ = com::makeComObject<ProfileCallback>(
      [] { logLine("profile changed, halt streams", LogLevel::info); },
      [] { logLine("profile activated", LogLevel::info); });
  initialized_ = true;
  return created;
}

void Capture::dispose() {
  std::lock_guard lock(mutex_);
  endCaptureLocked();
  iterator_.reset();
  std::vector<com::ComPtr<api::IDeckLink>>().swap(devices_);  // its own block too
  profileCallback_.reset();
  // Later calls are refused as before initialize, instead of reaching objects that are gone.
  initialized_ = false;
  if (comStarted_) {
    com::CoUninitialize();
    comStarted_ = false;
  }
}

HRESULT Capture::getVersion(std::int64_t* version) {
  std::lock_guard lock(mutex_);
  if (!initialized_ || !iterator_) {
    if (isVerbose()) logLine("Capture Object not m_initialized! [getVersion]", LogLevel::error);
    return E_ABORT;
  }
  if (version == nullptr) {
    logFailure(E_POINTER, LogLevel::error);
    return E_POINTER;
  }
  com::ComPtr<api::IDeckLinkAPIInformation> information;
  const HRESULT queried = iterator_.queryInto(information);
  if (com::failed(queried) || !information) {
    logFailure(com::failed(queried) ? queried : E_POINTER, LogLevel::error);
    return com::failed(queried) ? queried : E_POINTER;
  }
  const HRESULT read = information->GetInt(api::ApiInformationId::version, version);
  if (com::failed(read)) logFailure(read, LogLevel::error);
  return read;
}

}  // namespace nrv::native::decklink
