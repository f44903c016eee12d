#pragma once
// The library's input callback: follows the input's format, switching the input to a newly
// detected signal and restarting its streams, and copies requested frames into the frame slot.
// The API calls both methods on its own threads; the capture exports read the stream state
// and the slot on the caller's thread.

#include <cstdint>
#include <mutex>

#include "frame_slot.h"
#include "nrv_com/com_object.h"
#include "nrv_decklink_api/decklink_interfaces.h"

namespace nrv::native::decklink {

namespace api = nrv::decklink;
using com::HRESULT;

// The input's format as the capture exports report it.
struct StreamState {
  bool formatChanged = false;
  std::int32_t fieldDominance = 0;
  std::int32_t inputFlags = api::video_input_flags::enableFormatDetection;
  std::int32_t pixelFormat = static_cast<std::int32_t>(api::PixelFormat::yuv8);
  std::int64_t frameDuration = 0;
  std::int64_t timeScale = 0;
  std::int32_t displayMode = static_cast<std::int32_t>(api::DisplayMode::hd1080i50);
};

class InputCallback final : public com::ComObject<api::IDeckLinkInputCallback> {
 public:
  explicit InputCallback(com::ComPtr<api::IDeckLinkInput> input) : input_(std::move(input)) {}

  HRESULT VideoInputFormatChanged(std::uint32_t events, api::IDeckLinkDisplayMode* newMode,
                                  std::uint32_t detectedSignalFlags) override;
  HRESULT VideoInputFrameArrived(api::IDeckLinkVideoInputFrame* videoFrame,
                                 api::IDeckLinkAudioInputPacket* audioPacket) override;

  // Reads the state and clears the format-changed mark in one step, so no change is lost.
  StreamState takeStreamState();
  StreamState streamState() const;
  // Takes the rate and field dominance of the mode that the input was enabled with.
  void adoptMode(api::IDeckLinkDisplayMode& mode);

  FrameSlot& frameSlot() { return frameSlot_; }

 private:
  HRESULT onFormatChanged(std::uint32_t events, api::IDeckLinkDisplayMode* newMode,
                          std::uint32_t detected);
  HRESULT onFrameArrived(api::IDeckLinkVideoInputFrame* videoFrame);
  HRESULT restartStreams(const StreamState& state);

  const com::ComPtr<api::IDeckLinkInput> input_;
  FrameSlot frameSlot_;
  mutable std::mutex stateMutex_;  // guards state_
  StreamState state_;
};

// Whether the informational lines about format changes are written.
void setVerbose(bool verbose);
bool isVerbose();

}  // namespace nrv::native::decklink
