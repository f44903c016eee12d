/* The NDI runtime interface as this application calls it: the records that cross the library
 * boundary (64-bit, natural alignment) and the exported functions. Our runtime stand-in
 * (libProcessing.NDI.Lib.x64.so) implements it; the application resolves the same functions by
 * name at run time. Fields this application neither fills nor reads are reserved and zero. */
#ifndef NRV_NDI_RUNTIME_H
#define NRV_NDI_RUNTIME_H

#include <stdbool.h>
#include <stdint.h>

#if defined(__GNUC__)
#define NDILIB_API __attribute__((visibility("default")))
#else
#define NDILIB_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum NDIlib_frame_type_e {
  NDIlib_frame_type_none = 0,
  NDIlib_frame_type_video = 1,
  NDIlib_frame_type_audio = 2,
  NDIlib_frame_type_metadata = 3,
  NDIlib_frame_type_error = 4,
  NDIlib_frame_type_status_change = 100,
  NDIlib_frame_type_max = 0x7fffffff
} NDIlib_frame_type_e;

/* The four characters of a pixel layout read as a little-endian 32-bit number. */
typedef enum NDIlib_FourCC_video_type_e {
  NDIlib_FourCC_video_type_I420 = 808596553,
  NDIlib_FourCC_video_type_NV12 = 842094158,
  NDIlib_FourCC_video_type_YV12 = 842094169,
  NDIlib_FourCC_video_type_P216 = 909193808,
  NDIlib_FourCC_video_type_PA16 = 909197648,
  NDIlib_FourCC_video_type_RGBA = 1094862674,
  NDIlib_FourCC_video_type_BGRA = 1095911234,
  NDIlib_FourCC_video_type_UYVA = 1096178005,
  NDIlib_FourCC_video_type_RGBX = 1480738642,
  NDIlib_FourCC_video_type_BGRX = 1481787202,
  NDIlib_FourCC_video_type_UYVY = 1498831189,
  NDIlib_FourCC_video_type_max = 0x7fffffff,
  NDIlib_FourCC_type_I420 = NDIlib_FourCC_video_type_I420,
  NDIlib_FourCC_type_NV12 = NDIlib_FourCC_video_type_NV12,
  NDIlib_FourCC_type_YV12 = NDIlib_FourCC_video_type_YV12,
  NDIlib_FourCC_type_P216 = NDIlib_FourCC_video_type_P216,
  NDIlib_FourCC_type_PA16 = NDIlib_FourCC_video_type_PA16,
  NDIlib_FourCC_type_RGBA = NDIlib_FourCC_video_type_RGBA,
  NDIlib_FourCC_type_BGRA = NDIlib_FourCC_video_type_BGRA,
  NDIlib_FourCC_type_UYVA = NDIlib_FourCC_video_type_UYVA,
  NDIlib_FourCC_type_RGBX = NDIlib_FourCC_video_type_RGBX,
  NDIlib_FourCC_type_BGRX = NDIlib_FourCC_video_type_BGRX,
  NDIlib_FourCC_type_UYVY = NDIlib_FourCC_video_type_UYVY
} NDIlib_FourCC_video_type_e;

/* Receive-settings colour format asked for by this application: UYVY without alpha, BGRA with. */
enum { NDIlib_recv_color_format_UYVY_BGRA = 1 };
/* Receive-settings bandwidth: the highest quality. */
enum { NDIlib_recv_bandwidth_highest = 100 };

typedef struct NDIlib_find_instance_opaque* NDIlib_find_instance_t;
typedef struct NDIlib_recv_instance_opaque* NDIlib_recv_instance_t;
/* The runtime's own function table; this application does not use it further. */
typedef struct NDIlib_v5_table NDIlib_v5_table;
/* Capture_v3 accepts this pointer; this application always passes null for it. */
typedef struct NDIlib_audio_frame_v3 NDIlib_audio_frame_v3_t;

/* One sender on the network (16 bytes). Both texts are NUL-terminated UTF-8 or null. */
typedef struct NDIlib_source_t {
  const char* name;
  const char* urlAddress; /* "ip:port" */
} NDIlib_source_t;

/* Finder settings (24 bytes). */
typedef struct NDIlib_find_settings_t {
  bool showLocalSources;
  uint8_t reserved1[7];
  const char* groups;
  const char* extraIps;
} NDIlib_find_settings_t;

/* Receiver settings (40 bytes). */
typedef struct NDIlib_recv_settings_t {
  NDIlib_source_t sourceToConnectTo;
  int32_t colorFormat;
  int32_t bandwidth;
  bool allowVideoFields;
  uint8_t reserved25[7];
  const char* receiverName;
} NDIlib_recv_settings_t;

/* Video frame (72 bytes). Picture rows are tightly packed in this runtime. */
typedef struct NDIlib_video_frame_v2_t {
  int32_t xres;
  int32_t yres;
  uint32_t fourCC; /* an NDIlib_FourCC_video_type_e value */
  int32_t frameRateN;
  int32_t frameRateD;
  float pictureAspectRatio;
  int32_t frameFormatType;
  uint8_t reserved28[4];
  int64_t timecode100ns;
  uint8_t* data;
  int32_t lineStrideBytes;
  uint8_t reserved52[4];
  const char* metadata;
  int64_t timestamp100ns;
} NDIlib_video_frame_v2_t;

/* Audio frame with planar 32-bit float samples (56 bytes). Channel c starts at
 * data + c * (channelStrideBytes / 4) floats. */
typedef struct NDIlib_audio_frame_v2_t {
  int32_t sampleRate;
  int32_t channelCount;
  int32_t samplesPerChannel;
  uint8_t reserved12[4];
  int64_t timecode100ns;
  float* data;
  int32_t channelStrideBytes;
  uint8_t reserved36[20];
} NDIlib_audio_frame_v2_t;

/* Audio with interleaved 32-bit float samples (32 bytes). The caller provides data with room for
 * samples x channels floats. */
typedef struct NDIlib_audio_frame_interleaved_32f_t {
  int32_t sampleRate;
  int32_t channelCount;
  int32_t samples;
  uint8_t reserved12[4];
  int64_t timecode100ns;
  float* data;
} NDIlib_audio_frame_interleaved_32f_t;

/* Metadata frame (24 bytes): length bytes of UTF-8 text at data (NUL-terminated as well). */
typedef struct NDIlib_metadata_frame_t {
  int32_t length;
  uint8_t reserved4[4];
  int64_t timecode100ns;
  char* data;
} NDIlib_metadata_frame_t;

NDILIB_API NDIlib_recv_instance_t NDIlib_recv_create_v3(const NDIlib_recv_settings_t* settings);
NDILIB_API NDIlib_find_instance_t NDIlib_find_create2(const NDIlib_find_settings_t* settings);
NDILIB_API const char* NDIlib_version(void);
NDILIB_API bool NDIlib_initialize(void);
NDILIB_API bool NDIlib_is_supported_CPU(void);
NDILIB_API const NDIlib_v5_table* NDIlib_v5_load(void);
NDILIB_API const NDIlib_source_t* NDIlib_find_get_current_sources(NDIlib_find_instance_t finder,
                                                                  uint32_t* count);
NDILIB_API bool NDIlib_find_wait_for_sources(NDIlib_find_instance_t finder, uint32_t timeout_ms);
NDILIB_API void NDIlib_recv_free_metadata(NDIlib_recv_instance_t receiver,
                                          const NDIlib_metadata_frame_t* frame);
NDILIB_API NDIlib_frame_type_e NDIlib_recv_capture_v3(NDIlib_recv_instance_t receiver,
                                                      NDIlib_video_frame_v2_t* video,
                                                      NDIlib_audio_frame_v3_t* audio,
                                                      NDIlib_metadata_frame_t* metadata,
                                                      uint32_t timeout_ms);
NDILIB_API void NDIlib_recv_free_audio_v2(NDIlib_recv_instance_t receiver,
                                          const NDIlib_audio_frame_v2_t* frame);
NDILIB_API void NDIlib_util_audio_to_interleaved_32f_v2(
    const NDIlib_audio_frame_v2_t* source, NDIlib_audio_frame_interleaved_32f_t* target);
NDILIB_API NDIlib_frame_type_e NDIlib_recv_capture_v2(NDIlib_recv_instance_t receiver,
                                                      NDIlib_video_frame_v2_t* video,
                                                      NDIlib_audio_frame_v2_t* audio,
                                                      NDIlib_metadata_frame_t* metadata,
                                                      uint32_t timeout_ms);
NDILIB_API void NDIlib_recv_connect(NDIlib_recv_instance_t receiver, const NDIlib_source_t* source);
NDILIB_API void NDIlib_recv_free_video_v2(NDIlib_recv_instance_t receiver,
                                          const NDIlib_video_frame_v2_t* frame);
NDILIB_API void NDIlib_destroy(void);
NDILIB_API void NDIlib_recv_destroy(NDIlib_recv_instance_t receiver);
NDILIB_API void NDIlib_find_destroy(NDIlib_find_instance_t finder);

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
static_assert(sizeof(NDIlib_source_t) == 16);
static_assert(sizeof(NDIlib_find_settings_t) == 24 &&
              offsetof(NDIlib_find_settings_t, extraIps) == 16);
static_assert(sizeof(NDIlib_recv_settings_t) == 40);
static_assert(offsetof(NDIlib_recv_settings_t, colorFormat) == 16);
static_assert(offsetof(NDIlib_recv_settings_t, bandwidth) == 20);
static_assert(offsetof(NDIlib_recv_settings_t, allowVideoFields) == 24);
static_assert(offsetof(NDIlib_recv_settings_t, receiverName) == 32);
static_assert(sizeof(NDIlib_video_frame_v2_t) == 72);
static_assert(offsetof(NDIlib_video_frame_v2_t, pictureAspectRatio) == 20);
static_assert(offsetof(NDIlib_video_frame_v2_t, timecode100ns) == 32);
static_assert(offsetof(NDIlib_video_frame_v2_t, data) == 40);
static_assert(offsetof(NDIlib_video_frame_v2_t, lineStrideBytes) == 48);
static_assert(offsetof(NDIlib_video_frame_v2_t, metadata) == 56);
static_assert(offsetof(NDIlib_video_frame_v2_t, timestamp100ns) == 64);
static_assert(sizeof(NDIlib_audio_frame_v2_t) == 56);
static_assert(offsetof(NDIlib_audio_frame_v2_t, timecode100ns) == 16);
static_assert(offsetof(NDIlib_audio_frame_v2_t, data) == 24);
static_assert(offsetof(NDIlib_audio_frame_v2_t, channelStrideBytes) == 32);
static_assert(sizeof(NDIlib_audio_frame_interleaved_32f_t) == 32);
static_assert(offsetof(NDIlib_audio_frame_interleaved_32f_t, data) == 24);
static_assert(sizeof(NDIlib_metadata_frame_t) == 24 &&
              offsetof(NDIlib_metadata_frame_t, data) == 16);
static_assert(sizeof(NDIlib_frame_type_e) == 4 && sizeof(NDIlib_FourCC_video_type_e) == 4);
#endif

#endif /* NRV_NDI_RUNTIME_H */
