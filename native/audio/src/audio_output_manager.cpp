/*
 * Moves audio blocks from the caller to a PortAudio output stream, with the library's state
 * checked at each entry. Playing needs initialize, selectAudioDevice and startAudioStream, in that
 * order, before writeAudioBuffer is accepted. Selecting stores the device, rate and channel count;
 * starting builds a ring buffer from them and opens the stream; writing puts remapped frames into
 * that buffer, and streamCallback takes them out on the audio thread. The state and the callback's
 * buffer pointer are atomic because both threads use them, while stream_ and the selection belong
 * to the calling thread.
 */
#include "audio_output_manager.h"

#include <cmath>
#include <iostream>

#include "audio_log.h"
#include "channel_remap.h"
#include "device_records.h"
#include "log_module.h"

namespace nrv::native {
namespace {

constexpr const char* kNotInitialized = "The audio library is not initialized";

void printPortAudioError(PaError error) {
  std::cerr << "PortAudio error: " << Pa_GetErrorText(error) << std::endl;
}

}  // namespace

// The static is built on the first call and destroyed at unload, where the destructor terminates a
// PortAudio that is still initialised.
AudioOutputManager& AudioOutputManager::instance() {
  static AudioOutputManager manager;
  return manager;
}

AudioOutputManager::AudioOutputManager() {
  // The log module is made first, so it outlives the manager's last messages at unload.
  LogModule::instance();
}

AudioOutputManager::~AudioOutputManager() {
  // Only an initialised PortAudio holds anything to give back; terminating a fresh or failed
  // one would only print PortAudio's "not initialized" at every unload.
  if (initialized()) destroy();
}

// Returns true when the caller must give up; each caller then returns its own failure value, a
// code or a null pointer.
bool AudioOutputManager::refuseUnlessInitialized() const {
  if (initialized()) return false;
  logAudio(LogLevel::error, kNotInitialized);
  return true;
}

// A second call while initialised leaves PortAudio alone, so one destroy balances any number of
// calls. The failed and terminated states do not block a new attempt.
nrv_audio_result_e AudioOutputManager::initialize() {
  if (initialized()) {
    logAudio(LogLevel::warning, "The audio library is already initialized");
    return la_ok;
  }
  if (PaError error = Pa_Initialize(); error != paNoError) {
    printPortAudioError(error);
    logAudio(LogLevel::fatal, "PortAudio initialization failed");
    state_.store(State::failed);
    return la_initialization_failed;
  }
  state_.store(State::initialized);
  const PaVersionInfo* version = Pa_GetVersionInfo();
  logAudio(LogLevel::info, "PortAudio version: {0}",
           version != nullptr && version->versionText != nullptr ? version->versionText : "");
  logAudio(LogLevel::info, "PortAudio initialized");
  return la_ok;
}

// Only the terminated state returns early. A fresh or failed manager still reaches Pa_Terminate,
// and an error there sets the state to failed. The selection survives termination, so
// startAudioStream looks the device up again before using it.
nrv_audio_result_e AudioOutputManager::destroy() {
  if (state_.load() == State::terminated) {
    logAudio(LogLevel::warning, "The audio library is already terminated");
    return la_ok;
  }
  if (PaError error = Pa_Terminate(); error != paNoError) {
    printPortAudioError(error);
    logAudio(LogLevel::error, "PortAudio termination failed");
    state_.store(State::failed);
    return la_termination_failed;
  }
  state_.store(State::terminated);
  // Termination closed any stream PortAudio still had open.
  stream_ = nullptr;
  return la_ok;
}

AudioOutDeviceList* AudioOutputManager::enumerateDevices() {
  if (refuseUnlessInitialized()) return nullptr;
  return makeDeviceList();
}

// The caller owns the record and releases it with freeDeviceRecord. Null stands for both an
// uninitialised library and a missing default device; the log tells them apart.
AudioOutDevice* AudioOutputManager::defaultDevice() {
  if (refuseUnlessInitialized()) return nullptr;
  const PaDeviceIndex index = Pa_GetDefaultOutputDevice();
  const PaDeviceInfo* info = index == paNoDevice ? nullptr : Pa_GetDeviceInfo(index);
  if (info == nullptr) {
    logAudio(LogLevel::warning, "There is no default audio output device");
    return nullptr;
  }
  auto* record = new AudioOutDevice{};
  // fillDeviceRecord releases the texts it has copied when it throws, so just the record itself is
  // left to delete here.
  try {
    fillDeviceRecord(*record, index, *info);
  } catch (...) {
    delete record;
    throw;
  }
  return record;
}

// All checks come before the running stream is touched, so a refused selection leaves the old
// device playing. With no stream open the call just stores the selection; with one open it stops
// it, stores the new values and starts again.
nrv_audio_result_e AudioOutputManager::selectAudioDevice(std::int32_t deviceIndex,
                                                         double sampleRate,
                                                         std::int32_t channelCount) {
  if (refuseUnlessInitialized()) return la_not_initialized;
  // Zero is refused along with negative rates.
  if (sampleRate <= 0) {
    logAudio(LogLevel::error, "Sample rate can't be negative {}", sampleRate);
    return la_invalid_sample_rate;
  }
  // Pa_GetDeviceCount can return a negative error code; every index then fails the range test and
  // is reported as not present.
  const PaDeviceInfo* info = deviceIndex < 0 || deviceIndex >= Pa_GetDeviceCount()
                                 ? nullptr
                                 : Pa_GetDeviceInfo(deviceIndex);
  if (info == nullptr) {
    logAudio(LogLevel::error, "Invalid device index");
    return la_device_index_not_present;
  }
  if (info->maxOutputChannels <= 0) {
    logAudio(LogLevel::error, "The selected device does not support output");
    return la_device_unsupported;
  }
  // With maxOutputChannels at 2, a request for 2 passes and one for 6 is refused. Fewer channels
  // than the device offers are fine here.
  if (channelCount > info->maxOutputChannels) {
    logAudio(LogLevel::error,
             "The selected device does not support the requested number of channels");
    return la_device_unsupported;
  }
  PaStreamParameters output{};
  output.device = deviceIndex;
  output.channelCount = channelCount;
  output.sampleFormat = paFloat32;
  output.suggestedLatency = 0;
  output.hostApiSpecificStreamInfo = nullptr;
  // Asks PortAudio about the exact combination of device, channel count, float format and rate
  // without opening a stream. A refusal returns la_invalid_sample_rate, and PortAudio's own reason
  // goes to the log.
  if (PaError error = Pa_IsFormatSupported(nullptr, &output, sampleRate);
      error != paFormatIsSupported) {
    logAudio(LogLevel::error,
             "The selected device does not support the requested sample rate: {0} because {1}",
             sampleRate, Pa_GetErrorText(error));
    return la_invalid_sample_rate;
  }

  // Taken before the stop, because stopAudioStream clears stream_ and the restart below depends on
  // the earlier value.
  const bool wasRunning = stream_ != nullptr;
  if (wasRunning) {
    logAudio(LogLevel::info, "Stopping the audio stream to set the new device");
    if (nrv_audio_result_e stopped = stopAudioStream(); stopped != la_ok) {
      logAudio(LogLevel::error, "Failed to stop the audio stream: {0}", static_cast<int>(stopped));
      return la_error;
    }
    logAudio(LogLevel::info, "Audio stream stopped");
  }
  // Stored after the stop has succeeded, so a failed stop keeps the old selection. A failed
  // restart, in contrast, returns la_error with the new selection in place.
  deviceIndex_ = deviceIndex;
  sampleRate_ = sampleRate;
  channelCount_ = channelCount;
  logAudio(LogLevel::success, "Audio device set to [{}] {} with sample rate {} and channels {}",
           deviceIndex, info->name != nullptr ? info->name : "", sampleRate, channelCount);
  if (!wasRunning) return la_ok;

  logAudio(LogLevel::info, "Restarting the audio stream");
  if (nrv_audio_result_e started = startAudioStream(); started != la_ok) {
    logAudio(LogLevel::error, "Failed to restart the audio stream: {0}", static_cast<int>(started));
    return la_error;
  }
  logAudio(LogLevel::info, "Audio stream restarted");
  return la_ok;
}

// Builds everything the callback needs before the stream can run. A stream that is already open is
// refused, since replacing its ring buffer would free memory the audio thread is reading.
nrv_audio_result_e AudioOutputManager::startAudioStream() {
  if (refuseUnlessInitialized()) return la_not_initialized;
  if (stream_ != nullptr) {
    logAudio(LogLevel::error, "The audio stream is already running");
    return la_error;
  }
  // The three values are set together by selectAudioDevice, so an empty one means that no
  // selection has succeeded yet.
  if (!deviceIndex_ || !channelCount_ || !sampleRate_) {
    logAudio(LogLevel::error, "No device selected");
    return la_no_device_selected;
  }
  const PaDeviceInfo* info = Pa_GetDeviceInfo(*deviceIndex_);
  if (info == nullptr) {
    // The device list changed under the selection (PortAudio was started again).
    logAudio(LogLevel::error, "Invalid device index");
    return la_device_index_not_present;
  }

  logAudio(LogLevel::info, "Reinitializing the audio ring buffer");
  // The pointer is cleared before the assignment below frees the old buffer, so playing_ does not
  // hold a dangling address in between.
  playing_.store(nullptr);
  // A new buffer starts empty, so frames left unplayed by an earlier stream are dropped. The
  // default capacity is 48000 frames: one second at 48000 Hz, or about 1.09 seconds at 44100 Hz.
  // For two channels that is 96000 floats.
  ringBuffer_ = std::make_unique<AudioRingBuffer>(static_cast<std::uint64_t>(*channelCount_));
  playing_.store(ringBuffer_.get());
  logAudio(LogLevel::info, "Audio ring buffer reinitialized");

  PaStreamParameters output{};
  output.device = *deviceIndex_;
  output.channelCount = *channelCount_;
  output.sampleFormat = paFloat32;
  output.suggestedLatency = info->defaultLowOutputLatency;
  output.hostApiSpecificStreamInfo = nullptr;
  PaStream* stream = nullptr;
  // The null input makes this an output-only stream. With paFramesPerBufferUnspecified the
  // callback must accept a frame count that varies between calls, and paClipOff means PortAudio
  // does not clip samples outside the float range. The manager travels as user data because the
  // callback is static.
  if (PaError error = Pa_OpenStream(&stream, nullptr, &output, *sampleRate_,
                                    paFramesPerBufferUnspecified, paClipOff, &streamCallback, this);
      error != paNoError) {
    logAudio(LogLevel::error, "Failed to open the audio stream: {0}", Pa_GetErrorText(error));
    return la_error;
  }
  // Kept before the start is attempted, so that stopAudioStream can close the stream even if it
  // never ran.
  stream_ = stream;
  if (PaError error = Pa_StartStream(stream_); error != paNoError) {
    // The stream stays open, so the caller stops it before starting again.
    logAudio(LogLevel::error, "Failed to start the audio stream: {0}", Pa_GetErrorText(error));
    return la_error;
  }
  return la_ok;
}

// Stopping without a stream is a warning and still la_ok, so callers may stop twice. The ring
// buffer stays allocated until the next start replaces it or the manager is destroyed.
nrv_audio_result_e AudioOutputManager::stopAudioStream() {
  if (refuseUnlessInitialized()) return la_not_initialized;
  if (stream_ == nullptr) {
    logAudio(LogLevel::warning, "The audio stream is not running, can't stop it");
    return la_ok;
  }
  // paStreamIsStopped is accepted because a stream that opened but failed to start must still get
  // to the close below. Any other error keeps stream_, so the stop can be tried again.
  if (PaError error = Pa_StopStream(stream_); error != paNoError && error != paStreamIsStopped) {
    logAudio(LogLevel::error, "Failed to stop the audio stream: {0}", Pa_GetErrorText(error));
    return la_error;
  }
  PaStream* stream = stream_;
  // Cleared before the close, so a handle whose close failed is not used again.
  stream_ = nullptr;
  if (PaError error = Pa_CloseStream(stream); error != paNoError) {
    logAudio(LogLevel::error, "Failed to close the audio stream: {0}", Pa_GetErrorText(error));
    return la_error;
  }
  logAudio(LogLevel::success, "Audio stream stopped");
  return la_ok;
}

// Runs on the calling thread and checks everything before copying. The samples and the map are
// borrowed for the call. An accepted block goes through remapBlock into the ring buffer, where
// streamCallback finds it.
nrv_audio_result_e AudioOutputManager::writeAudioBuffer(const float* samples,
                                                        std::uint64_t frameCount,
                                                        std::int32_t sampleFormat,
                                                        double sampleRate,
                                                        const ChannelRemap& remap) {
  if (refuseUnlessInitialized()) return la_not_initialized;
  if (stream_ == nullptr) {
    logAudio(LogLevel::error, "The audio stream is not running");
    return la_error;
  }
  if (ringBuffer_ == nullptr) {
    logAudio(LogLevel::error, "The audio ring buffer is not initialized");
    return la_error;
  }
  if (!deviceIndex_ || !sampleRate_ || !channelCount_) {
    logAudio(LogLevel::error, "No device selected");
    return la_no_device_selected;
  }
  // The frame width of the ring buffer is fixed when it is built, so the map must produce exactly
  // that many channels; another width would shift every later sample to the wrong channel.
  if (static_cast<std::int64_t>(remap.outputChannels) != *channelCount_ ||
      remap.outputChannels != ringBuffer_->channelCount()) {
    logAudio(LogLevel::error, "The output channel count does not match the current device");
    return la_error;
  }
  if (sampleFormat != NRV_AUDIO_FORMAT_FLOAT32) {
    logAudio(LogLevel::error, "Only float32 format is supported");
    return la_error;
  }
  // Compared exactly because nothing here resamples: a 44100 Hz block is refused when the device
  // was selected at 48000 Hz.
  if (sampleRate != *sampleRate_) {
    logAudio(LogLevel::error, "The input sample rate does not match the current device");
    return la_error;
  }
  // Must pass before remapBlock, which indexes the input with the map entries unchecked.
  if (!remapIsValid(remap)) {
    logAudio(LogLevel::error, "Invalid channel remapping");
    return la_error;
  }
  // The free space is checked before anything is allocated or read, so a huge count costs
  // nothing and a block is taken whole or not at all.
  const std::uint64_t free = ringBuffer_->freeFrames();
  // With 47500 of 48000 frames buffered, 500 are free: a block of 500 is taken and one of 501 is
  // an overrun. The audio thread can only raise the free count meanwhile, so the write below still
  // fits.
  if (frameCount > free) {
    logAudio(LogLevel::info,
             "Failed to write {} frames. The Write Index is at {} and the total count is at {} "
             "with {} frames available.",
             frameCount, ringBuffer_->writeIndex(), ringBuffer_->count(), free);
    logAudio(LogLevel::warning, "Audio buffer overrun");
    return la_buffer_overrun;
  }
  // An empty block succeeds before the sample pointer is looked at, so null samples are allowed
  // with a count of zero.
  if (frameCount == 0) return la_ok;
  if (samples == nullptr || remap.inputChannels == 0) {
    logAudio(LogLevel::error, "No samples given");
    return la_error;
  }
  const std::vector<float> block = remapBlock(samples, frameCount, remap);
  ringBuffer_->write(block.data(), frameCount);
  return la_ok;
}

// Runs on the audio thread, so it does not log, allocate or lock. The frame count is PortAudio's
// choice for this call.
int AudioOutputManager::streamCallback(const void*, void* output, unsigned long frameCount,
                                       const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags,
                                       void* userData) {
  auto* manager = static_cast<AudioOutputManager*>(userData);
  AudioRingBuffer* buffer = manager->playing_.load();
  // Leaves the output unwritten and ends the stream when the library is no longer initialised or
  // no buffer is published.
  if (!manager->initialized() || buffer == nullptr) return paAbort;
  // The result is ignored on purpose: read has filled the output with silence if too few frames
  // were there, and the stream goes on until more arrive.
  buffer->read(static_cast<float*>(output), frameCount);
  return paContinue;
}

}  // namespace nrv::native
