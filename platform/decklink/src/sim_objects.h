/*
 * These COM objects are snapshots: their values are set in the constructor and have no setters.
 * Each also carries the persistent ID of its device, which lets a forced failure be aimed at the
 * objects of one device. A video frame makes its timecode object on request, while its pixels stay
 * in a buffer shared with the input.
 */
#pragma once
// The small objects that the simulated input hands to its callback: display modes, video
// frames and their timecodes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "failure_table.h"
#include "nrv_com/com_object.h"
#include "nrv_decklink_api/decklink_interfaces.h"
#include "nrv_sim_decklink/display_modes.h"

namespace nrv::sim::decklink {

namespace api = nrv::decklink;

class SimDisplayMode final : public com::ComObject<api::IDeckLinkDisplayMode> {
 public:
  // Copies the mode's description, so the object does not depend on how long the caller's info
  // lives.
  SimDisplayMode(const DisplayModeInfo& info, std::int64_t persistentId)
      : info_(info), persistentId_(persistentId) {}

  HRESULT GetName(api::BSTR* name) override;
  api::DisplayMode GetDisplayMode() override { return info_.code; }
  std::int32_t GetWidth() override { return info_.width; }
  std::int32_t GetHeight() override { return info_.height; }
  // The rate is a fraction: timeScale divided by frameDuration gives frames a second, so 1000 over
  // 25000 means 25.
  HRESULT GetFrameRate(std::int64_t* frameDuration, std::int64_t* timeScale) override;
  api::FieldDominance GetFieldDominance() override { return info_.fieldDominance; }

 private:
  DisplayModeInfo info_;
  std::int64_t persistentId_;
  LiveObject live_;
};

class SimTimecodeObject final : public com::ComObject<api::IDeckLinkTimecode> {
 public:
  SimTimecodeObject(SimTimecode value, std::uint32_t flags, std::int64_t persistentId)
      : value_(value), flags_(flags), persistentId_(persistentId) {}

  HRESULT GetComponents(std::uint8_t* hours, std::uint8_t* minutes, std::uint8_t* seconds,
                        std::uint8_t* frames) override;
  std::uint32_t GetFlags() override { return flags_; }

 private:
  SimTimecode value_;
  std::uint32_t flags_;
  std::int64_t persistentId_;
  LiveObject live_;
};

// The plain value that a frame stores until GetTimecode wraps it in a COM object.
struct SimFrameTimecode {
  SimTimecode value;
  std::uint32_t flags = 0;
};

class SimVideoFrame final : public com::ComObject<api::IDeckLinkVideoInputFrame> {
 public:
  // The caller must pass a buffer of at least rowBytes times height bytes, since readers of
  // GetBytes work out its extent from those two numbers. Nothing here checks it.
  SimVideoFrame(std::int32_t width, std::int32_t height, std::int32_t rowBytes,
                api::PixelFormat format, std::shared_ptr<std::vector<std::uint8_t>> pixels,
                std::optional<SimFrameTimecode> timecode, std::int64_t persistentId)
      : width_(width),
        height_(height),
        rowBytes_(rowBytes),
        format_(format),
        pixels_(std::move(pixels)),
        timecode_(timecode),
        persistentId_(persistentId) {}

  std::int32_t GetWidth() override { return width_; }
  std::int32_t GetHeight() override { return height_; }
  // Can be more than the pixels need, because some formats pad their rows; step from row to row by
  // this value and not by the width.
  std::int32_t GetRowBytes() override { return rowBytes_; }
  api::PixelFormat GetPixelFormat() override { return format_; }
  HRESULT GetBytes(void** buffer) override;
  HRESULT GetTimecode(api::TimecodeFormat format, api::IDeckLinkTimecode** timecode) override;

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t rowBytes_;
  api::PixelFormat format_;
  std::shared_ptr<std::vector<std::uint8_t>> pixels_;  // shared with the input that made it
  // Empty when the frame carries no timecode, which GetTimecode reports as S_FALSE.
  std::optional<SimFrameTimecode> timecode_;
  std::int64_t persistentId_;
  LiveObject live_;
};

}  // namespace nrv::sim::decklink
