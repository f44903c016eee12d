// The current call stack as text, one frame a line, for error records and crash reports.
#pragma once

#include <string>

namespace nrv::core {

// skip_frames leaves out the innermost frames (this function itself is always left out).
std::string currentStackTrace(int skip_frames = 0);

}  // namespace nrv::core
