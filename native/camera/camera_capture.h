#pragma once
// One capture: reads samples of one native media type of one device with an asynchronous
// source reader and copies each into the caller's buffer while the caller waits for it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "norvantapro_camera_v2.h"
#include "nrv_mf/mf_api.h"

namespace nrv::native {

// Tells whoever dropped a capture when the object is really gone: the framework may hold the
// last reference for a moment (a flush completing on its thread).
class CaptureLifetime {
 public:
  void markEnded() {
    {
      std::lock_guard lock(mutex_);
      ended_ = true;
    }
    changed_.notify_all();
  }
  bool waitForEnd(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return ended_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ended_ = false;  // guarded by mutex_
};

class CameraCapture final : public com::ComObject<mf::IMFSourceReaderCallback> {
 public:
  CameraCapture(std::recursive_mutex& deviceLock, com::ComPtr<mf::IMFActivate> activation,
                std::uint32_t streamIndex, std::uint32_t mediaTypeIndex, VideoStream* target,
                std::shared_ptr<CaptureLifetime> lifetime);

  nrv_cam_result_e start();
  nrv_cam_result_e stop();
  nrv_cam_result_e waitReceiveFrame(std::uint32_t timeoutMs);

  com::HRESULT OnReadSample(com::HRESULT status, mf::DWORD streamIndex, mf::DWORD streamFlags,
                            mf::LONGLONG timestamp, mf::IMFSample* sample) override;
  com::HRESULT OnFlush(mf::DWORD streamIndex) override;
  com::HRESULT OnEvent(mf::DWORD streamIndex, mf::IMFMediaEvent* event) override;

 private:
  ~CameraCapture() override;

  nrv_cam_result_e startLocked();
  void releaseDevice();  // device lock held
  // Copies the sample into the target if someone waits; false when delivery must end.
  bool handOver(mf::IMFSample& sample);
  // The capture delivers no more frames: wakes the waiting caller with this result.
  void endDelivery(nrv_cam_result_e result);

  const std::shared_ptr<CaptureLifetime> lifetime_;
  std::recursive_mutex& deviceLock_;
  const com::ComPtr<mf::IMFActivate> activation_;
  const std::uint32_t streamIndex_;
  const std::uint32_t mediaTypeIndex_;
  VideoStream* const target_;
  const bool frameworkStarted_;

  // Guarded by deviceLock_.
  com::ComPtr<mf::IMFMediaSource> mediaSource_;
  com::ComPtr<mf::IMFSourceReader> sourceReader_;
  bool started_ = false;

  // The hand-over between the framework thread and the waiting caller, guarded by frameMutex_.
  std::mutex frameMutex_;
  std::condition_variable frameSignal_;
  std::atomic<bool> frameReady_{false};
  std::atomic<bool> waiting_{false};
  std::optional<nrv_cam_result_e> deliveryEnded_;
};

}  // namespace nrv::native
