// What a renderer instance keeps between frames: its own copies of the LUT and the
// false-colour map, the LUT intensity and switch. Each change bumps a version, so the
// device copy is refreshed only when it is out of date.
#pragma once

#include "cl_call.h"
#include "nrv_renderer_opencl.h"

#include <cstdint>
#include <vector>

namespace nrv::renderer {

struct LutTable {
  int size = 0;                    // edge N, 0 when no LUT is loaded
  std::vector<cl_float4> entries;  // N^3 entries, red fastest; NaN replaced by 0
};

// Stops as the luma codes where they begin (16 + level * 2.19, worked out in double), so
// the device compares exact values: a 100 IRE stop catches Y = 235 on every device.
struct FalseColorMap {
  std::vector<cl_float> startLumas;  // ascending
  std::vector<cl_uchar4> colors;
};

// Luma code (8-bit units) of an IRE level.
double lumaCodeOfIre(double ire);

inline constexpr uint32_t minLutSize = 2;
inline constexpr uint32_t maxLutSize = 256;

// Copies size^3 RGB triples. Throws RendererError(invalid_parameters) for a null table or
// a size outside minLutSize..maxLutSize.
LutTable copyLut(const float* triples, uint32_t size);

// Copies and sorts; stops with a level that is not finite are dropped. Throws
// RendererError(invalid_parameters) for null stops with a count, or too many stops.
FalseColorMap copyFalseColorMap(const FalseColorStop* stops, uint32_t count);

class InstanceSettings {
 public:
  void setLut(LutTable lut);
  void setLutIntensity(float intensity);  // clamped to 0..1, NaN taken as 0
  void setLutEnabled(bool enabled);
  void setFalseColorMap(FalseColorMap map);

  const LutTable& lut() const { return lut_; }
  const FalseColorMap& falseColorMap() const { return falseColorMap_; }
  float lutIntensity() const { return lutIntensity_; }
  // The LUT applies when it is switched on and loaded.
  bool lutApplies() const { return lutEnabled_ && lut_.size > 0; }
  uint64_t lutVersion() const { return lutVersion_; }
  uint64_t falseColorVersion() const { return falseColorVersion_; }

 private:
  LutTable lut_;
  FalseColorMap falseColorMap_;
  float lutIntensity_ = 1.0f;
  bool lutEnabled_ = false;
  uint64_t lutVersion_ = 1;
  uint64_t falseColorVersion_ = 1;
};

}  // namespace nrv::renderer
