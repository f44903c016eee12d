// The C exports of the audio library. No exception crosses this boundary: an unexpected one is
// logged and reported as la_error (or an empty result).

#include <string_view>

#include "audio_log.h"
#include "audio_output_manager.h"
#include "device_records.h"
#include "nrv_native_log/guarded_export.h"

namespace {

using nrv::native::AudioOutputManager;

// The type of onFailure is taken from what call returns, so the fallback must convert to the
// export's own result type: a code for most exports, a null pointer for the two that return
// records.
template <class Call>
auto guarded(const char* exportName, Call call, decltype(call()) onFailure) noexcept {
  return nrv::native::guardedExport(
      [](nrv::native::LogLevel level, std::string_view text) {
        // With no further arguments the plain overload wins over the pattern template, so braces
        // in the text are not read as placeholders.
        nrv::native::logAudio(level, text);
      },
      exportName, call, onFailure);
}

// Called inside the guarded lambdas, so a throw while the manager is first constructed is covered
// by the guard too.
AudioOutputManager& manager() { return AudioOutputManager::instance(); }

}  // namespace

extern "C" {

int32_t initialize(void) {
  return guarded(
      "initialize", [] { return int32_t{manager().initialize()}; }, int32_t{la_error});
}

int32_t destroy(void) {
  return guarded(
      "destroy", [] { return int32_t{manager().destroy()}; }, int32_t{la_error});
}

AudioOutDeviceList* enumerate_audio_out_devices(void) {
  return guarded(
      "enumerate_audio_out_devices", [] { return manager().enumerateDevices(); },
      static_cast<AudioOutDeviceList*>(nullptr));
}

// Needs no guard: the free functions are noexcept and do not touch the manager, so a list can
// still be released after destroy.
void free_audio_out_devices(AudioOutDeviceList* list) { nrv::native::freeDeviceList(list); }

AudioOutDevice* get_default_audio_out_device(void) {
  return guarded(
      "get_default_audio_out_device", [] { return manager().defaultDevice(); },
      static_cast<AudioOutDevice*>(nullptr));
}

void free_audio_out_device(AudioOutDevice* device) { nrv::native::freeDeviceRecord(device); }

int32_t set_audio_device(int32_t deviceIndex, double sampleRate, int32_t channelCount) {
  return guarded(
      "set_audio_device",
      [&] { return int32_t{manager().selectAudioDevice(deviceIndex, sampleRate, channelCount)}; },
      int32_t{la_error});
}

int32_t start_audio_stream(void) {
  return guarded(
      "start_audio_stream", [] { return int32_t{manager().startAudioStream()}; },
      int32_t{la_error});
}

int32_t stop_audio_stream(void) {
  return guarded(
      "stop_audio_stream", [] { return int32_t{manager().stopAudioStream()}; }, int32_t{la_error});
}

// The samples and the map are read during the call and copied into the ring buffer, so the caller
// may reuse both once it returns.
int32_t add_audio_buffer_to_queue(const float* samples, uint64_t frameCount, int32_t sampleFormat,
                                  double sampleRate, ChannelRemap remap) {
  return guarded(
      "add_audio_buffer_to_queue",
      [&] {
        return int32_t{
            manager().writeAudioBuffer(samples, frameCount, sampleFormat, sampleRate, remap)};
      },
      int32_t{la_error});
}

}  // extern "C"
