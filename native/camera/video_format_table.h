#pragma once
// Which media framework subtype each camera video format code stands for.

#include <optional>

#include "norvantapro_camera_v2.h"
#include "nrv_mf/mf_api.h"

namespace nrv::native {

// The format code of a subtype; none for a subtype the library does not know.
std::optional<nrv_cam_video_format_e> videoFormatForSubtype(const mf::Guid& subtype);

}  // namespace nrv::native
