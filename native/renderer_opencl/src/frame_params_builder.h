// FrameParams of one render: the request, the instance's settings and the work split.
#pragma once

#include "device_choice.h"
#include "instance_settings.h"
#include "render_request.h"

// clang-format off
#include "frame_params.h"
// clang-format on

namespace nrv::renderer {

// How the frame is cut into work-items. Each work-item owns its slice of the histograms,
// so more of them means more partial histograms to add up afterwards; but small pieces of
// work keep every core busy to the end, also when other programs take some of them.
struct WorkPlan {
  int tileColumns = 10;  // waveform columns per waveform-pass tile
  int bandCount = 1;
  int bandRows = 1;
  int rowOwners = 1;  // row-pass work-items
};

// Whether the row pass and the waveform pass run as one launch: both are wanted, and the
// waveforms read the frame itself rather than the row pass's graded signal.
bool passesShareLaunch(int outputs);

// `outputs`: the NRV_OUT_* bits of requestedOutputs.
WorkPlan planWork(const DeviceChoice& device, FrameSize frame, int outputs);

// NRV_OUT_* bits of the images the request asks for, plus the intermediate planes they need.
int requestedOutputs(const RenderRequest& request, const InstanceSettings& settings);

// Kr, Kg, Kb and the factors the kernels use in place of divisions.
void setColorFactors(FrameParams& p, const ColorCoefficients& color);

FrameParams makeFrameParams(const RenderRequest& request, const InstanceSettings& settings,
                            const WorkPlan& plan);

}  // namespace nrv::renderer
