#pragma once

#include "nrv_renderer_opencl.h"

// The log callbacks handed to the renderer library. The library calls them on whichever
// thread made the call that logs, so they hand each line to the log service in a way that is
// safe from any thread. Nothing thrown inside leaves them.
namespace nrv::imaging {

void relayRendererLogUtf8(RendererLogEntry entry) noexcept;
void relayRendererLogUtf16(RendererLogEntryUtf16 entry) noexcept;

}  // namespace nrv::imaging
