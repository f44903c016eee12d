#include "input/ndi/ndi_audio_receiver.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/concurrency/main_thread.h"
#include "core/concurrency/thread_names.h"
#include "core/log/log_service.h"
#include "input/audio/audio_playback.h"
#include "input/ndi/ndi_library.h"

namespace nrv::input {
namespace {

using core::LogLevel;
using core::LogServices;

// A capture waits at most this long, so an end request is seen soon.
constexpr std::uint32_t kCaptureWaitMs = 200;

void report(LogLevel level, std::string text) {
  core::postToMain([level, text = std::move(text)] {
    core::logService().logMessage(text, LogServices::audio, std::nullopt, level);
  });
}

void publishLevels(core::StateHolders* holders, std::vector<double> peaks) {
  if (holders == nullptr) return;
  core::postToMain(
      [holders, peaks = std::move(peaks)] { holders->audioLevels.set(core::AudioLevels{peaks}); });
}

void receiveLoop(const std::stop_token& stop, const NdiAudioStart& start,
                 const std::atomic<bool>& play, std::atomic<int>& deviceChange) {
  NdiLibrary ndi(start.libraryFolder);
  AudioService audio(start.audioLibraryFolder);
  AudioPlayback playback(audio, report);
  bool playing = playback.open(start.deviceIndex);
  if (!playing) report(LogLevel::error, "Error while opening audio device!");
  std::vector<float> interleaved;
  while (playing && !stop.stop_requested()) {
    if (const int device = deviceChange.exchange(-1);
        device >= 0 && !playback.changeAudioDevice(device))
      break;
    NDIlib_audio_frame_v2_t frame{};
    if (ndi.recvCaptureV2(start.receiver, nullptr, &frame, nullptr, kCaptureWaitMs) !=
        NDIlib_frame_type_audio) {
      continue;
    }
    const int channels = std::max(frame.channelCount, 0);
    const int samples = std::max(frame.samplesPerChannel, 0);
    interleaved.resize(static_cast<std::size_t>(channels) * static_cast<std::size_t>(samples));
    NDIlib_audio_frame_interleaved_32f_t target{};
    target.data = interleaved.data();
    if (!interleaved.empty()) ndi.utilAudioToInterleaved32fV2(&frame, &target);
    playing = playback.play(interleaved.data(), samples, channels, frame.sampleRate, play.load());
    std::vector<double> peaks;
    for (int c = 0; c < channels; ++c) peaks.push_back(channelPeak(frame, c));
    publishLevels(start.holders, std::move(peaks));
    ndi.recvFreeAudioV2(start.receiver, &frame);
  }
  report(LogLevel::info, "stopping audio stream...");
  playback.stop();
}

}  // namespace

double channelPeak(const NDIlib_audio_frame_v2_t& frame, int channel) {
  if (frame.data == nullptr || frame.samplesPerChannel <= 0) return 0.0;
  const float* samples =
      frame.data + static_cast<std::ptrdiff_t>(channel) * (frame.channelStrideBytes / 4);
  double peak = std::fabs(samples[0]);
  for (int i = 1; i < frame.samplesPerChannel; ++i) {
    const double value = std::fabs(samples[i]);
    if (std::isnan(value) || std::isnan(peak)) {
      peak = std::nan("");
    } else if (value > peak) {
      peak = value;
    }
  }
  return peak;
}

NdiAudioReceiver::NdiAudioReceiver(NdiAudioStart start) : holders_(start.holders) {
  control_->play.store(start.play);
  worker_ = std::make_unique<core::WorkerThread>(
      std::string(core::thread_names::ndiAudio), [start, control = control_](std::stop_token stop) {
        try {
          receiveLoop(stop, start, control->play, control->deviceChange);
        } catch (const std::exception& error) {
          report(LogLevel::error, std::string("The NDI audio receiver ended: ") + error.what());
        }
      });
  core::logService().logSuccess("Started Audio Isolate", LogServices::ndi);
}

NdiAudioReceiver::~NdiAudioReceiver() {
  worker_.reset();  // requests the stop and waits for the last pass
  if (holders_ != nullptr) holders_->audioLevels.set(core::AudioLevels{});
  core::logService().logSuccess("Ended Audio Isolate", LogServices::ndi);
}

}  // namespace nrv::input
