// A capture service whose kind runs one worker through a CaptureWorkerHost: the host serves
// the interface's running state, control messages, stop and single-frame requests, and each
// delivered frame's figures go into the state holders the same way for every kind. UI
// thread only.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "core/state/state_holders.h"
#include "imaging/textures/texture_interface.h"
#include "input/frames/frame_state_update.h"
#include "input/sources/capture_service.h"
#include "input/sources/capture_worker_host.h"

namespace nrv::input {

class HostedCaptureService : public CaptureService {
 public:
  bool isCaptureRunning() const override { return capture_.isRunning(); }
  bool sendCaptureControl(const CaptureControl& message) override {
    return capture_.sendControl(message);
  }
  void stopCaptureWorker(std::function<void()> done) override { capture_.stop(std::move(done)); }
  void requestSingleFrame(SingleFrameDone done) override {
    capture_.requestSingleFrame(std::move(done));
  }

  CaptureWorkerHost& capture() { return capture_; }

 protected:
  // Kinds stop the worker in their own destructor, so no frame reaches a kind that is going,
  // and list themselves in context_.services last, so they are listed only while complete.
  HostedCaptureService(CaptureHostOptions options, CaptureContext context)
      : context_(context),
        holders_(context.holders),
        readPixel_(rendererPixelColorReader(context.renderer, context.textures.registry())),
        capture_(
            std::move(options), context.textures,
            [this](const FrameResult& frame, std::chrono::microseconds renderDuration) {
              applyFrameToState(holders_, context_.textures.registry(), frame.figures,
                                renderDuration, frame.markerSamples, readPixel_);
            },
            // A capture that ended by itself sends no frame any more: the statistics say so.
            [this] { core::markSourceStopped(holders_.sourceStats); }) {}

  const CaptureContext context_;
  core::StateHolders& holders_;
  const PixelColorReader readPixel_;
  CaptureWorkerHost capture_;
};

}  // namespace nrv::input
