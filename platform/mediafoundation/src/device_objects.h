#pragma once
// A listed capture device: its activation object (attributes and activation) and the media
// source that activation makes.

#include <atomic>
#include <mutex>

#include "attribute_store.h"
#include "nrv_mf/sim_camera_control.h"

namespace nrv::sim {

class MediaSource final : public com::ComObject<mf::IMFMediaSource> {
 public:
  explicit MediaSource(SimCamera camera);
  ~MediaSource() override = default;
  HRESULT Shutdown() override;

  const SimCamera& camera() const { return camera_; }
  bool isShutDown() const { return shutDown_.load(); }

 private:
  const SimCamera camera_;
  std::atomic<bool> shutDown_{false};
  LiveObject live_;
};

class DeviceActivation final : public AttributeStoreBase<mf::IMFActivate> {
 public:
  explicit DeviceActivation(SimCamera camera);
  HRESULT ActivateObject(const mf::Iid& interfaceId, void** object) override;
  HRESULT ShutdownObject() override;
  HRESULT DetachObject() override;

 private:
  const SimCamera camera_;
  std::mutex mutex_;
  com::ComPtr<MediaSource> source_;  // guarded by mutex_; set between activation and shutdown
};

}  // namespace nrv::sim
