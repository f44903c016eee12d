#pragma once
// The log interface that every native library exports, as it crosses the library boundary:
// the level codes, the entry record and the export signatures. Shared by the libraries and by
// the application's bindings, so both sides agree on one layout.

#include "nrv_native_log/native_log_level.h"
#include "nrv_native_log/native_log_records.h"
