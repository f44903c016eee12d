// The one exception type inside the library: a result code for the C boundary and the
// text for the log. Nothing else is thrown on purpose.
#pragma once

#include "nrv_renderer_opencl.h"

#include <stdexcept>
#include <string>

namespace nrv::renderer {

class RendererError : public std::runtime_error {
 public:
  RendererError(nrv_rocl_result_e code, const std::string& message)
      : std::runtime_error(message), code_(code) {}

  nrv_rocl_result_e code() const { return code_; }

 private:
  nrv_rocl_result_e code_;
};

[[noreturn]] inline void fail(nrv_rocl_result_e code, const std::string& message) {
  throw RendererError(code, message);
}

}  // namespace nrv::renderer
