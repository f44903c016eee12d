/*
 * Turns a simulated camera into an activation object with its attributes, and that into a media
 * source on demand. The activation caches one source under its lock, and a shared counter tracks
 * sources not yet shut down.
 */
#include "device_objects.h"

#include "simulation_state.h"

namespace nrv::sim {

MediaSource::MediaSource(SimCamera camera) : camera_(std::move(camera)) {
  simulation().activeMediaSources.fetch_add(1);
}

HRESULT MediaSource::Shutdown() {
  // exchange() lets just the first caller lower the counter, so repeated or concurrent shutdowns
  // count once.
  if (!shutDown_.exchange(true)) simulation().activeMediaSources.fetch_sub(1);
  return com::S_OK;
}

// Calls set() directly, so failures forced on the public setters cannot leave a device without its
// attributes.
DeviceActivation::DeviceActivation(SimCamera camera) : camera_(std::move(camera)) {
  set(mf::MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME, camera_.friendlyName);
  set(mf::MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_SYMBOLIC_LINK, camera_.symbolicLink);
  set(mf::MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE, mf::MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_GUID);
}

HRESULT DeviceActivation::ActivateObject(const mf::Iid& interfaceId, void** object) {
  if (object == nullptr) return com::E_POINTER;
  *object = nullptr;
  if (const HRESULT forced = forcedResult(SimCall::activateObject)) return forced;
  std::lock_guard lock(mutex_);
  if (!source_) source_ = com::makeComObject<MediaSource>(camera_);
  return source_->QueryInterface(interfaceId, object);
}

HRESULT DeviceActivation::ShutdownObject() {
  if (const HRESULT forced = forcedResult(SimCall::shutdownObject)) return forced;
  // The source is moved out under the lock and shut down after it is released; a later
  // ActivateObject then builds a new one.
  com::ComPtr<MediaSource> source;
  {
    std::lock_guard lock(mutex_);
    source = std::move(source_);
  }
  if (source) source->Shutdown();
  return com::S_OK;
}

HRESULT DeviceActivation::DetachObject() {
  std::lock_guard lock(mutex_);
  source_.reset();
  return com::S_OK;
}

}  // namespace nrv::sim
