// The whole run of the program, from the log's first line to the window's close.
#pragma once

namespace nrv::core {

// Exit codes: 0 after a normal close, 1 when the installed files do not pass the check.
inline constexpr int kExitIntegrityFailure = 1;

int runProgram(int argc, char** argv);

}  // namespace nrv::core
