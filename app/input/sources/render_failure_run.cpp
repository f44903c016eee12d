/*
 * Turns each render result into a yes or no for sending the frame on, with at most two reports for
 * a run of failures.
 */
#include "input/sources/render_failure_run.h"

#include <string>

#include "input/sources/capture_channel.h"
#include "input/sources/capture_render.h"

namespace nrv::input {

bool RenderFailureRun::rendered(CaptureWorkerPort& port, nrv_rocl_result_e result) {
  if (result == nrv_rocl_res_ok) {
    finish(port);
    return true;
  }
  if (failed_ == 0) {
    firstResult_ = result;
    port.error(renderFailureText(result));
  }
  ++failed_;
  return false;
}

void RenderFailureRun::finish(CaptureWorkerPort& port) {
  // A lone failure was already reported in full, so only a run of two or more is summed up.
  if (failed_ > 1) {
    port.log(core::LogLevel::warning,
             std::to_string(failed_) + " frames in a row " + renderFailureText(firstResult_));
  }
  failed_ = 0;
}

}  // namespace nrv::input
