#ifndef NORVANTAPRO_AUDIO_V2_RECORDS_H
#define NORVANTAPRO_AUDIO_V2_RECORDS_H
/* The records that cross the audio library's boundary, for the library and its callers alike.
   Plain little-endian structures with natural alignment; the asserts pin each field's offset,
   because the two sides read them as a wire format. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Result of every export that returns a code. */
typedef enum nrv_audio_result_e {
  la_ok = 0,
  la_error = 1,
  la_not_initialized = 2,
  la_initialization_failed = 3,
  la_device_index_not_present = 4,
  la_termination_failed = 5,
  la_device_unsupported = 6,
  la_invalid_channel_count = 7,
  la_invalid_sample_rate = 8,
  la_no_device_selected = 9,
  la_buffer_overrun = 10
} nrv_audio_result_e;

/* One output device. Texts are zero-terminated UTF-8 copies owned with the record. */
typedef struct AudioOutDevice {
  int32_t index; /* PortAudio's device index, as set_audio_device takes it */
  uint32_t padding0;
  char* name;
  char* hostApiName;
  int32_t maxOutputChannels;
  uint32_t padding1;
} AudioOutDevice;

/* The output devices in PortAudio's order and the distinct names of their host APIs, in
   ascending byte order. */
typedef struct AudioOutDeviceList {
  AudioOutDevice* devices;
  uint32_t deviceCount;
  uint32_t padding0;
  char** hostApiNames;
  uint32_t hostApiNameCount;
  uint32_t padding1;
} AudioOutDeviceList;

/* Which input channel feeds each output channel: map[i] names the input of output i. */
typedef struct ChannelRemap {
  uint32_t inputChannels;
  uint32_t outputChannels;
  const uint32_t* map; /* outputChannels entries */
} ChannelRemap;

/* The one sample format the queue accepts: interleaved 32-bit float. */
#define NRV_AUDIO_FORMAT_FLOAT32 1

#ifdef __cplusplus
}  // extern "C"

static_assert(sizeof(AudioOutDevice) == 32);
static_assert(offsetof(AudioOutDevice, index) == 0);
static_assert(offsetof(AudioOutDevice, name) == 8);
static_assert(offsetof(AudioOutDevice, hostApiName) == 16);
static_assert(offsetof(AudioOutDevice, maxOutputChannels) == 24);
static_assert(sizeof(AudioOutDeviceList) == 32);
static_assert(offsetof(AudioOutDeviceList, devices) == 0);
static_assert(offsetof(AudioOutDeviceList, deviceCount) == 8);
static_assert(offsetof(AudioOutDeviceList, hostApiNames) == 16);
static_assert(offsetof(AudioOutDeviceList, hostApiNameCount) == 24);
static_assert(sizeof(ChannelRemap) == 16);
static_assert(offsetof(ChannelRemap, inputChannels) == 0);
static_assert(offsetof(ChannelRemap, outputChannels) == 4);
static_assert(offsetof(ChannelRemap, map) == 8);
static_assert(sizeof(nrv_audio_result_e) == 4);
#endif

#endif /* NORVANTAPRO_AUDIO_V2_RECORDS_H */
