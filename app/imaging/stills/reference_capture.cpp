/*
 * Fetches one frame through the request callback and passes it to the stills library for saving.
 * The shared in-progress flag is up between request and answer, turns away a second capture
 * meanwhile, and is down again before the save starts.
 */
#include "imaging/stills/reference_capture.h"

#include "core/crash/crash_reporter.h"
#include "imaging/renderer/renderer_codes.h"
#include "imaging/stills/stills_library.h"

namespace nrv::imaging {

ReferenceCapture::ReferenceCapture(core::Observable<bool>& inProgress, FrameRequest requestFrame,
                                   StillsLibrary& stills)
    : inProgress_(inProgress), requestFrame_(std::move(requestFrame)), stills_(stills) {}

ReferenceCapture::~ReferenceCapture() {
  // The callback drops an answer that comes later, so it would no longer lower the flag.
  if (inProgress_.value()) inProgress_.set(false);
}

void ReferenceCapture::captureReferenceFrame(Done done) {
  if (inProgress_.value() || !requestFrame_) {
    if (done) done(std::nullopt);
    return;
  }
  core::addBreadcrumb(std::nullopt, "capture", "Capturing frame");
  // Raised before the request: a source that answers at once would otherwise leave it set.
  inProgress_.set(true);
  requestFrame_([this, weak = std::weak_ptr<bool>(alive_),
                 done = std::move(done)](std::optional<ReferenceFrame> frame) {
    // Once the object is gone, its members must not be touched, and done hears nothing.
    if (!weak.lock()) return;
    inProgress_.set(false);
    if (!frame) {
      if (done) done(std::nullopt);
      return;
    }
    core::addBreadcrumb(std::nullopt, "capture",
                        "Captured frame " + std::to_string(frame->width) + "x" +
                            std::to_string(frame->height) + " " +
                            pixelFormatText(frame->pixelFormat));
    stills_.saveReferenceFrame(std::move(*frame), done);
  });
}

}  // namespace nrv::imaging
