/*
 * Turns the caller's LUT and false-colour arrays into checked copies of its own and holds them,
 * with a version counter for each, for the device upload. The two copy functions do everything
 * that can fail and return finished values; the setters then only move a value in and raise its
 * version. A rejected table therefore leaves the current settings as they were.
 */
#include "instance_settings.h"

#include "renderer_error.h"

#include <algorithm>
#include <cmath>

namespace nrv::renderer {
namespace {

// Replaces NaN only. Infinities pass through, so each caller clamps the result.
float finiteOrZero(float value) { return std::isnan(value) ? 0.0f : value; }

// LUT outputs are clamped to 0..1 in the end; bounding them keeps the interpolation's
// arithmetic finite (infinity times a zero weight would be NaN).
float lutValue(float value) { return std::clamp(finiteOrZero(value), -1.0e6f, 1.0e6f); }

}  // namespace

// Maps 0 IRE to 16 and 100 IRE to 235; 50 IRE gives 125.5, so codes need not be whole.
double lumaCodeOfIre(double ire) { return 16.0 + ire * 219.0 / 100.0; }

LutTable copyLut(const float* triples, uint32_t size) {
  if (triples == nullptr) {
    fail(nrv_rocl_res_invalid_parameters, "The LUT table is null.");
  }
  if (size < minLutSize || size > maxLutSize) {
    fail(nrv_rocl_res_invalid_parameters, "LUT size " + std::to_string(size) + " is outside " +
                                              std::to_string(minLutSize) + ".." +
                                              std::to_string(maxLutSize) + ".");
  }
  const size_t count = static_cast<size_t>(size) * size * size;
  std::vector<cl_float4> entries(count);
  for (size_t i = 0; i < count; ++i) {
    entries[i] = cl_float4{{lutValue(triples[i * 3]), lutValue(triples[i * 3 + 1]),
                            lutValue(triples[i * 3 + 2]), 0.0f}};
  }
  return LutTable{static_cast<int>(size), std::move(entries)};
}

void InstanceSettings::setLut(LutTable lut) {
  lut_ = std::move(lut);
  // The count starts at 1 here and at 0 in FramePipeline, so the two differ before the first
  // upload.
  ++lutVersion_;
}

void InstanceSettings::setLutIntensity(float intensity) {
  // NaN has to go before the clamp, because std::clamp hands a NaN back unchanged.
  lutIntensity_ = std::clamp(finiteOrZero(intensity), 0.0f, 1.0f);
}

void InstanceSettings::setLutEnabled(bool enabled) { lutEnabled_ = enabled; }

FalseColorMap copyFalseColorMap(const FalseColorStop* stops, uint32_t count) {
  if (count > 0 && stops == nullptr) {
    fail(nrv_rocl_res_invalid_parameters,
         "The false-colour stops are null but their count is " + std::to_string(count) + ".");
  }
  if (count > NRV_ROCL_MAX_FALSE_COLOR_STOPS) {
    fail(nrv_rocl_res_invalid_parameters, std::to_string(count) +
                                              " false-colour stops are more than " +
                                              std::to_string(NRV_ROCL_MAX_FALSE_COLOR_STOPS) + ".");
  }
  std::vector<FalseColorStop> kept;
  kept.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    // A NaN level would also break the ordering that the sort below relies on.
    if (std::isfinite(stops[i].level)) {
      kept.push_back(stops[i]);
    }
  }
  // Stable, so stops with equal levels stay in the caller's order.
  std::stable_sort(kept.begin(), kept.end(), [](const FalseColorStop& a, const FalseColorStop& b) {
    return a.level < b.level;
  });
  FalseColorMap map;
  for (const FalseColorStop& stop : kept) {
    map.startLumas.push_back(static_cast<cl_float>(lumaCodeOfIre(stop.level)));
    map.colors.push_back(cl_uchar4{{stop.r, stop.g, stop.b, stop.a}});
  }
  return map;
}

void InstanceSettings::setFalseColorMap(FalseColorMap map) {
  falseColorMap_ = std::move(map);
  ++falseColorVersion_;
}

}  // namespace nrv::renderer
