// How a capture worker reports frames the renderer refuses. A setting or a format the renderer
// cannot take fails every frame the same way: the log gets the first failure at once and, when
// frames render again or the worker ends, one line with how many failed in a row, not a line
// (and a stack trace) for each frame. A failed frame is not sent on, so it never counts as
// shown.
#pragma once

#include <cstdint>

#include "imaging/renderer/renderer_library.h"

namespace nrv::input {

class CaptureWorkerPort;

class RenderFailureRun {
 public:
  // The result of one frame's render; true when it rendered and may be sent on.
  bool rendered(CaptureWorkerPort& port, nrv_rocl_result_e result);
  // Reports a run of failures that is still open; the worker calls it as it ends.
  void finish(CaptureWorkerPort& port);

  std::uint64_t failedInARow() const { return failed_; }

 private:
  std::uint64_t failed_ = 0;
  nrv_rocl_result_e firstResult_ = nrv_rocl_res_ok;
};

}  // namespace nrv::input
