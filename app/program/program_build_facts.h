// Build facts of the program, generated at build time (program_digests.cpp in the build's
// generated/ folder) from the files actually built into bin/.
#pragma once

#include <string>

#include "core/build_info/build_info.h"

namespace nrv::core {

// Expected digests of the shipped files, keyed by their path relative to the program.
FileDigestTable programFileDigests();
// The commit the program was built from: 40 hexadecimal digits, zeros outside git.
std::string programSourceCommit();

}  // namespace nrv::core
