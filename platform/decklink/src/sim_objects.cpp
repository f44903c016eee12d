/*
 * Fills the caller's outputs from values that the objects took at construction. The methods share
 * one order: reject null outputs, ask the failure table under the device's persistent ID, then
 * write the result. Where the output is itself a pointer, it is cleared before the table is asked,
 * so a failed call leaves null behind and not an old value.
 */
#include "sim_objects.h"

#include "nrv_text/utf_text.h"

namespace nrv::sim::decklink {

using com::E_INVALIDARG;
using com::E_POINTER;
using com::S_FALSE;
using com::S_OK;

HRESULT SimDisplayMode::GetName(api::BSTR* name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  if (auto failure = FailureTable::instance().take(SimCall::modeGetName, persistentId_))
    return *failure;
  *name = com::allocBstr(text::utf8ToUtf16(info_.name));
  return S_OK;
}

HRESULT SimDisplayMode::GetFrameRate(std::int64_t* frameDuration, std::int64_t* timeScale) {
  if (frameDuration == nullptr || timeScale == nullptr) return E_POINTER;
  // The two outputs are plain numbers and are not cleared, so after a forced failure they hold
  // what the caller put there.
  if (auto failure = FailureTable::instance().take(SimCall::modeGetFrameRate, persistentId_))
    return *failure;
  *frameDuration = info_.frameDuration;
  *timeScale = info_.timeScale;
  return S_OK;
}

HRESULT SimTimecodeObject::GetComponents(std::uint8_t* hours, std::uint8_t* minutes,
                                         std::uint8_t* seconds, std::uint8_t* frames) {
  if (hours == nullptr || minutes == nullptr || seconds == nullptr || frames == nullptr)
    return E_POINTER;
  if (auto failure = FailureTable::instance().take(SimCall::timecodeGetComponents, persistentId_))
    return *failure;
  *hours = value_.hours;
  *minutes = value_.minutes;
  *seconds = value_.seconds;
  *frames = value_.frames;
  return S_OK;
}

HRESULT SimVideoFrame::GetBytes(void** buffer) {
  // The address handed out points into the frame's shared pixel vector. The caller borrows it and
  // must not free it.
  if (buffer == nullptr) return E_POINTER;
  *buffer = nullptr;
  if (auto failure = FailureTable::instance().take(SimCall::frameGetBytes, persistentId_))
    return *failure;
  *buffer = pixels_->data();
  return S_OK;
}

HRESULT SimVideoFrame::GetTimecode(api::TimecodeFormat format, api::IDeckLinkTimecode** timecode) {
  if (timecode == nullptr) return E_POINTER;
  *timecode = nullptr;
  if (auto failure = FailureTable::instance().take(SimCall::frameGetTimecode, persistentId_))
    return *failure;
  if (format != api::TimecodeFormat::rp188Any) return E_INVALIDARG;
  // S_FALSE tells a frame without timecode from a wrong format, which gets E_INVALIDARG.
  if (!timecode_) return S_FALSE;
  *timecode =
      com::makeComObject<SimTimecodeObject>(timecode_->value, timecode_->flags, persistentId_)
          .detach();
  return S_OK;
}

}  // namespace nrv::sim::decklink
