#pragma once
// The line of a camera's video mode in the source selector: "1920 x 1080 29.97 fps NV12", in
// three coloured runs; modes in a format the capture cannot convert are listed greyed out.
#include "ui/controls/text_runs_label.h"

#include "input/camera/camera_device.h"

#include <vector>

namespace nrv::ui {

// UYVY, RGB24, YUY2 and NV12.
bool isSupportedCameraFormat(input::nrv_cam_video_format_e format);

// Runs "<width> x <height> ", "<rate with two decimals> fps ", "<format name>".
std::vector<TextRun> cameraModeRuns(const input::MediaType& mode);

}  // namespace nrv::ui
