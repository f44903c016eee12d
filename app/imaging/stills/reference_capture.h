// "Save Reference Frame": one frame of the running source, stored as a still in the selected
// folder. UI thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/observable/observable.h"
#include "imaging/stills/reference_frame.h"

namespace nrv::imaging {

class StillsLibrary;

// Asks the running source for one unprocessed frame; answers none when no source runs or
// none came in time.
using FrameRequest = std::function<void(std::function<void(std::optional<ReferenceFrame>)>)>;

class ReferenceCapture {
 public:
  using Done = std::function<void(std::optional<std::filesystem::path>)>;

  // inProgress is set while the frame is awaited.
  ReferenceCapture(core::Observable<bool>& inProgress, FrameRequest requestFrame,
                   StillsLibrary& stills);
  ~ReferenceCapture();
  ReferenceCapture(const ReferenceCapture&) = delete;
  ReferenceCapture& operator=(const ReferenceCapture&) = delete;

  // Takes the frame and saves it; done hears the file, or none when nothing was saved (no
  // source, no frame, or a capture already under way).
  void captureReferenceFrame(Done done = {});

 private:
  core::Observable<bool>& inProgress_;
  FrameRequest requestFrame_;
  StillsLibrary& stills_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace nrv::imaging
