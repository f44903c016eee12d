// The folder where the OpenCL driver (PoCL) keeps compiled kernels. The driver makes it under
// $POCL_CACHE_DIR, else $XDG_CACHE_HOME/pocl/kcache, else $HOME/.cache/pocl/kcache, and when it
// cannot (a home that cannot be written, or a path too long for its fixed-size buffers) it
// starts no device at all, which looks like a machine without OpenCL.
#pragma once

#include <string>

namespace nrv::renderer {

struct KernelCacheFolder {
  std::string path;     // the folder the driver uses (its own choice, or the one set for it)
  std::string problem;  // why no folder could be written; empty when one could
};

// Chooses the folder once, before the library's first OpenCL call: the driver's own choice
// when it can be written, else a private folder in the temporary folder
// (${TMPDIR:-/tmp}/norvanta-pocl-<uid>, mode 0700, ours), which is then given to the driver as
// POCL_CACHE_DIR. Environment paths are used as the bytes they are.
const KernelCacheFolder& prepareDriverKernelCache();

// The driver leaves an empty probe file ("tempfile_" and six characters) in the folder each
// time it starts its devices. Removes the empty ones made since prepareDriverKernelCache and
// those older than a minute (left by earlier runs); a probe of another process that is being
// written is never empty for long, so it is not taken.
void removeDriverProbeFiles();

}  // namespace nrv::renderer
