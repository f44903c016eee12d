/*
 * Takes audio frames from a receiver, plays them and reports their peaks until told to end. Each
 * pass of the loop first applies the waiting control messages, then borrows one frame, interleaves
 * its planar samples, hands them to the playback and sends the levels to the port. The borrowed
 * frame lives for one pass only, so nothing may keep a pointer into it.
 */
#include "input/ndi/ndi_audio_receiver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "input/audio/audio_playback.h"
#include "input/ndi/ndi_library.h"

namespace nrv::input {
namespace {

// A capture waits at most this long, so a stop is seen soon.
constexpr std::uint32_t kCaptureWaitMs = 200;

// The frame the runtime lends, given back however the pass leaves.
class LentAudioFrame {
 public:
  // Keeps a reference to the library and the receiver handle; both must outlive this object, since
  // the destructor uses them.
  LentAudioFrame(NdiLibrary& ndi, NDIlib_recv_instance_t receiver)
      : ndi_(ndi), receiver_(receiver) {}
  ~LentAudioFrame() {
    // Only a capture that returned audio has lent something; after a timeout or an error there is
    // nothing to give back.
    if (lent_) ndi_.recvFreeAudioV2(receiver_, &frame);
  }
  // A copy would give the same frame back twice.
  LentAudioFrame(const LentAudioFrame&) = delete;
  LentAudioFrame& operator=(const LentAudioFrame&) = delete;

  bool capture(std::uint32_t waitMs) {
    const std::int32_t type = ndi_.recvCaptureV2(receiver_, nullptr, &frame, nullptr, waitMs);
    lent_ = type == NDIlib_frame_type_audio;
    // An error comes back at once: the next look waits, so the receiver never spins.
    if (type == NDIlib_frame_type_error)
      std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    return lent_;
  }

  NDIlib_audio_frame_v2_t frame{};

 private:
  NdiLibrary& ndi_;
  NDIlib_recv_instance_t receiver_;
  bool lent_ = false;
};

// Applies the waiting control messages; false when playing cannot go on.
bool handleControls(NdiAudioPort& port, AudioPlayback& playback, bool& play) {
  // Empties the queue before the next frame, so of several play messages the last one wins. A
  // failed device change returns at once and leaves later messages unread.
  while (std::optional<NdiAudioControl> message = port.nextControl()) {
    if (const auto* output = std::get_if<NdiAudioPlay>(&*message)) {
      play = output->play;
    } else if (const auto* change = std::get_if<NdiAudioDeviceChange>(&*message)) {
      if (!playback.changeAudioDevice(change->deviceIndex)) return false;
    }
  }
  return true;
}

}  // namespace

void ndiAudioReceiveLoop(NdiAudioPort& port, const NdiAudioStart& start) {
  NdiLibrary ndi(start.libraryFolder);
  AudioService audio(start.audioLibraryFolder);
  AudioPlayback playback(
      audio, [&port](core::LogLevel level, std::string text) { port.log(level, std::move(text)); });
  // play is the output switch, passed on with each frame; playing says whether the loop can go on.
  // With play off, frames are still taken and their peaks reported.
  bool play = start.play;
  bool playing = playback.open(start.deviceIndex);
  if (!playing) port.log(core::LogLevel::error, "Error while opening audio device!");
  std::vector<float> interleaved;
  while (playing && !port.mustEnd()) {
    if (!handleControls(port, playback, play)) break;
    // Made anew in each pass, so its destructor returns the frame at the end of the pass and on
    // continue.
    LentAudioFrame lent(ndi, start.receiver);
    if (!lent.capture(kCaptureWaitMs)) continue;
    const NDIlib_audio_frame_v2_t& frame = lent.frame;
    // Negative counts become 0; cast to size_t they would ask for a huge buffer.
    const int channels = std::max(frame.channelCount, 0);
    const int samples = std::max(frame.samplesPerChannel, 0);
    interleaved.resize(static_cast<std::size_t>(channels) * static_cast<std::size_t>(samples));
    NDIlib_audio_frame_interleaved_32f_t target{};
    target.data = interleaved.data();
    if (!interleaved.empty()) ndi.utilAudioToInterleaved32fV2(&frame, &target);
    // If this fails, the levels of this frame are still reported before the loop ends.
    playing = playback.play(interleaved.data(), samples, channels, frame.sampleRate, play);
    NdiAudioLevels levels;
    for (int c = 0; c < channels; ++c) levels.peaks.push_back(channelPeak(frame, c));
    port.report(std::move(levels));
  }
  port.log(core::LogLevel::info, "stopping audio stream...");
  playback.stop();
}

double channelPeak(const NDIlib_audio_frame_v2_t& frame, int channel) {
  if (frame.data == nullptr || frame.samplesPerChannel <= 0) return 0.0;
  // The stride is in bytes and a float takes 4: with a stride of 4096, channel 1 starts 1024
  // floats after channel 0.
  const float* samples =
      frame.data + static_cast<std::ptrdiff_t>(channel) * (frame.channelStrideBytes / 4);
  double peak = std::fabs(samples[0]);
  for (int i = 1; i < frame.samplesPerChannel; ++i) {
    const double value = std::fabs(samples[i]);
    // A NaN compares false with >, so without this branch it would be passed over. Once NaN, the
    // peak stays so: 0.5, NaN, 0.9 gives NaN.
    if (std::isnan(value) || std::isnan(peak)) {
      peak = std::nan("");
    } else if (value > peak) {
      peak = value;
    }
  }
  return peak;
}

}  // namespace nrv::input
