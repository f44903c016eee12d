/*
 * Wraps the audio library's C functions in C++ types. Result codes pass through parseAudioResult,
 * and device records are copied into owned strings before the library's memory is given back.
 * Callers therefore hold no pointers into the library.
 */
#include "input/audio/audio_binding.h"

#include <memory>

namespace nrv::input {
namespace {

// Building a std::string from a null pointer is undefined, so a missing text becomes an empty one.
std::string textOf(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

core::AudioOutputDevice readDevice(const AudioOutDevice& record) {
  return core::AudioOutputDevice{textOf(record.name), record.index, textOf(record.hostApiName),
                                 record.maxOutputChannels};
}

}  // namespace

nrv_audio_result_e AudioBinding::initialize() const { return parseAudioResult(initialize_()); }

nrv_audio_result_e AudioBinding::destroy() const { return parseAudioResult(destroy_()); }

AudioDeviceList AudioBinding::enumerateDevices() const {
  const auto release = [this](AudioOutDeviceList* list) { freeDevices_(list); };
  // The deleter hands the list back to the library that allocated it, also when copying an entry
  // throws. unique_ptr does not call it for a null list.
  const std::unique_ptr<AudioOutDeviceList, decltype(release)> list(enumerate_(), release);
  AudioDeviceList read;
  if (list == nullptr) return read;
  for (std::uint32_t i = 0; i < list->deviceCount; ++i)
    read.devices.push_back(readDevice(list->devices[i]));
  for (std::uint32_t i = 0; i < list->hostApiNameCount; ++i) {
    const char* name = list->hostApiNames[i];
    // Skipped names close the gap, so a position in hostApiNames may differ from the library's
    // own.
    if (name != nullptr && *name != '\0') read.hostApiNames.emplace_back(name);
  }
  return read;
}

std::optional<core::AudioOutputDevice> AudioBinding::defaultDevice() const {
  const auto release = [this](AudioOutDevice* device) { freeDevice_(device); };
  const std::unique_ptr<AudioOutDevice, decltype(release)> device(defaultDevice_(), release);
  if (device == nullptr) return std::nullopt;
  // The returned copy is complete before the record is released at the end of the scope.
  return readDevice(*device);
}

nrv_audio_result_e AudioBinding::setAudioDevice(int deviceIndex, double sampleRate,
                                                int channelCount) const {
  return parseAudioResult(setAudioDevice_(deviceIndex, sampleRate, channelCount));
}

nrv_audio_result_e AudioBinding::startStream() const { return parseAudioResult(start_()); }

nrv_audio_result_e AudioBinding::stopStream() const { return parseAudioResult(stop_()); }

nrv_audio_result_e AudioBinding::queue(const float* samples, std::uint64_t frameCount,
                                       const ChannelRemap& remap, double sampleRate) const {
  return parseAudioResult(
      queue_(samples, frameCount, NRV_AUDIO_FORMAT_FLOAT32, sampleRate, remap.native()));
}

}  // namespace nrv::input
