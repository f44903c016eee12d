// A capture service whose kind runs one worker through a CaptureWorkerHost: the host serves
// the interface's running state, control messages, stop and single-frame requests, and hands
// each rendered frame to the kind. UI thread only.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "input/sources/capture_service.h"
#include "input/sources/capture_worker_host.h"

namespace nrv::input {

class HostedCaptureService : public CaptureService {
 public:
  bool isCaptureRunning() const override { return capture_.isRunning(); }
  bool sendCaptureControl(const CaptureControl& message) override { return capture_.sendControl(message); }
  void stopCaptureWorker(std::function<void()> done) override { capture_.stop(std::move(done)); }
  void requestSingleFrame(SingleFrameDone done) override { capture_.requestSingleFrame(std::move(done)); }

  CaptureWorkerHost& capture() { return capture_; }

 protected:
  explicit HostedCaptureService(CaptureHostOptions options)
      : capture_(std::move(options), [this](const FrameResult& frame, std::chrono::microseconds renderDuration) {
          onFrameRendered(frame, renderDuration);
        }) {}

  // Each frame the worker delivered, after its images went to the textures. Kinds stop the
  // worker in their own destructor, so no frame reaches a kind that is going.
  virtual void onFrameRendered(const FrameResult& frame, std::chrono::microseconds renderDuration) = 0;

  CaptureWorkerHost capture_;
};

}  // namespace nrv::input
