#ifndef NORVANTAPRO_AUDIO_V2_H
#define NORVANTAPRO_AUDIO_V2_H
/* The C interface of the audio output library: PortAudio's output devices, one callback-driven
   output stream and the ring buffer between the caller and the audio thread (the log exports
   are those of the native log module). */

#include "norvantapro_audio_v2_records.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(NRV_AUDIO_BUILDING_LIBRARY)
#define NRV_AUDIO_EXPORT __attribute__((visibility("default")))
#else
#define NRV_AUDIO_EXPORT
#endif

NRV_AUDIO_EXPORT int32_t initialize(void);
NRV_AUDIO_EXPORT int32_t destroy(void);
NRV_AUDIO_EXPORT AudioOutDeviceList* enumerate_audio_out_devices(void);
NRV_AUDIO_EXPORT void free_audio_out_devices(AudioOutDeviceList* list);
NRV_AUDIO_EXPORT AudioOutDevice* get_default_audio_out_device(void);
NRV_AUDIO_EXPORT void free_audio_out_device(AudioOutDevice* device);
NRV_AUDIO_EXPORT int32_t set_audio_device(int32_t deviceIndex, double sampleRate,
                                          int32_t channelCount);
NRV_AUDIO_EXPORT int32_t start_audio_stream(void);
NRV_AUDIO_EXPORT int32_t stop_audio_stream(void);
NRV_AUDIO_EXPORT int32_t add_audio_buffer_to_queue(const float* samples, uint64_t frameCount,
                                                   int32_t sampleFormat, double sampleRate,
                                                   ChannelRemap remap);

#ifdef __cplusplus
}  // extern "C"
#endif

#endif /* NORVANTAPRO_AUDIO_V2_H */
