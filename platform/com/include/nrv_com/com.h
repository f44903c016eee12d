#pragma once
// The COM runtime in one include.

#include "nrv_com/apartment.h"
#include "nrv_com/bstr.h"
#include "nrv_com/class_registry.h"
#include "nrv_com/com_object.h"
#include "nrv_com/com_ptr.h"
#include "nrv_com/guid.h"
#include "nrv_com/result.h"
#include "nrv_com/task_mem.h"
#include "nrv_com/unknown.h"
