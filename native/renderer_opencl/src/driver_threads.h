// Settings the OpenCL driver reads from the environment when it starts, chosen before the
// library's first OpenCL call.
#pragma once

namespace nrv::renderer {

// PoCL's CPU driver runs kernels on worker threads, one a core, which the system may move
// from core to core, or put two on one core for a while, as they wake for each launch; a
// launch waits for its slowest worker, and a moved worker leaves its caches behind.
// POCL_AFFINITY=1 keeps worker i on core i. It is asked for only when the process may run
// on each of the cores the workers would be kept on (the driver pins by core number,
// whatever the process's own mask), and never over the environment's own POCL_AFFINITY.
void keepDriverWorkersOnTheirCores();

}  // namespace nrv::renderer
