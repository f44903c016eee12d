/* Control of the simulated network inside the NDI runtime stand-in. Tests (and the demo set for
 * the run command) describe senders here; receivers and finders of the runtime then see them. */
#ifndef NRV_NDI_SIM_CONTROL_H
#define NRV_NDI_SIM_CONTROL_H

#include <stdint.h>

#include "ndi_runtime.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum NdiSimResult {
  ndisim_ok = 0,
  ndisim_invalid_argument = -1, /* bad size, rate, channel count, missing name */
  ndisim_duplicate_name = -2,
  ndisim_no_such_sender = -3
} NdiSimResult;

/* How a sender paces its frames. */
typedef enum NdiSimClock {
  ndisim_clock_real_time = 0, /* frames fall due at the sender's rate, from the connection on */
  ndisim_clock_manual = 1     /* frames fall due only when ndisim_emit_frames says so */
} NdiSimClock;

typedef enum NdiSimFrameKind {
  ndisim_kind_video = 0,
  ndisim_kind_audio = 1,
  ndisim_kind_metadata = 2
} NdiSimFrameKind;

/* Runtime calls that can be told to fail. */
typedef enum NdiSimFailure {
  ndisim_fail_cpu_check = 0,   /* NDIlib_is_supported_CPU returns false */
  ndisim_fail_initialize = 1,  /* NDIlib_initialize returns false */
  ndisim_fail_find_create = 2, /* NDIlib_find_create2 returns null */
  ndisim_fail_recv_create = 3, /* NDIlib_recv_create_v3 returns null */
  ndisim_fail_version = 4      /* NDIlib_version returns null */
} NdiSimFailure;

/* Timecode start meaning "the wall clock at connection time". */
#define NDISIM_TIMECODE_FROM_CLOCK INT64_MIN

/* One simulated sender. Texts are copied when the sender is added; name and metadata may hold
 * any bytes (invalid UTF-8 included), url may be null. Any fourCC is accepted: the listed ones
 * carry a test pattern in their layout, others a zero-filled width x height x 4 buffer. */
typedef struct NdiSimSenderConfig {
  const char* name;
  const char* url;
  uint32_t fourCC;
  int32_t width;
  int32_t height;
  int32_t frameRateN;
  int32_t frameRateD;
  float aspectRatio; /* 0: width / height */
  int64_t timecodeStart100ns;
  int32_t audioSampleRate; /* 0: the sender has no audio */
  int32_t audioChannels;
  int32_t audioSamplesPerFrame;
  float toneFrequencyHz;
  float toneAmplitude;     /* linear peak, 0..1 */
  const char* metadataXml; /* null: the sender sends no metadata */
  int32_t metadataIntervalMs;
  NdiSimClock clock;
  /* Fault injection: a non-zero value is announced in the frame record instead of the true
   * size (the buffer keeps the true size). */
  int32_t announcedWidth;
  int32_t announcedHeight;
  /* Extra bytes at the end of every row of the first plane, as senders that align their rows
   * send them (0..65536, even). The other planes keep the proportion of their row lengths:
   * NV12's chroma rows have the luma stride, I420's half of it. */
  int32_t rowPaddingBytes;
} NdiSimSenderConfig;

/* What the last NDIlib_recv_create_v3 and NDIlib_find_create2 were given (texts copied). */
typedef struct NdiSimCreateInfo {
  int32_t recvColorFormat;
  int32_t recvBandwidth;
  int32_t recvAllowVideoFields;
  char recvName[256];
  int32_t findShowLocalSources;
  int32_t findGroupsGiven;
  int32_t findExtraIpsGiven;
} NdiSimCreateInfo;

/* Defaults: UYVY 1920x1080 at 30000/1001, 48 kHz stereo 1 kHz tone at 0.1, no metadata,
 * real-time clock. Name and url are left null. */
NDILIB_API void ndisim_default_sender_config(NdiSimSenderConfig* config);

/* Removes every sender, clears failures, counters and the call trace. After any control call the
 * runtime no longer adds its demo senders on NDIlib_initialize. */
NDILIB_API void ndisim_reset(void);
/* Adds the demo senders: colour bars with a moving box in UYVY, BGRA and NV12 at HD and UHD,
 * and an HD UYVY sender whose rows are padded. */
NDILIB_API void ndisim_load_demo_senders(void);

NDILIB_API NdiSimResult ndisim_add_sender(const NdiSimSenderConfig* config);
NDILIB_API NdiSimResult ndisim_remove_sender(const char* name);
/* Replaces the configuration of the sender with config->name; the next frame follows it. */
NDILIB_API NdiSimResult ndisim_update_sender(const NdiSimSenderConfig* config);
NDILIB_API int32_t ndisim_sender_count(void);

/* Manual clock: makes count frames of the kind due for every receiver connected to the sender. */
NDILIB_API NdiSimResult ndisim_emit_frames(const char* name, NdiSimFrameKind kind, int32_t count);
/* The next capture that asks a receiver connected to the sender for this kind returns frameType
 * (any 32-bit value, listed or not) with no frame filled. */
NDILIB_API NdiSimResult ndisim_inject_frame_type(const char* name, NdiSimFrameKind kind,
                                                 int32_t frameType);

NDILIB_API void ndisim_set_failure(NdiSimFailure failure, int32_t enabled);

/* Frames that fell due for connected receivers since the last reset, over all receivers: those
 * handed out and those a reader that fell behind skipped (it gets the newest frame only). */
NDILIB_API int64_t ndisim_frames_sent(NdiSimFrameKind kind);
/* Frames handed out and not yet freed, over all receivers. */
NDILIB_API int64_t ndisim_outstanding_frames(NdiSimFrameKind kind);
/* Free calls with a frame this runtime did not hand out (or already took back). */
NDILIB_API int64_t ndisim_invalid_free_count(void);
/* Receivers now connected to the sender. */
NDILIB_API int32_t ndisim_connection_count(const char* name);
NDILIB_API int32_t ndisim_live_finders(void);
NDILIB_API int32_t ndisim_live_receivers(void);
/* NDIlib_initialize calls not yet matched by NDIlib_destroy. */
NDILIB_API int32_t ndisim_initialize_depth(void);
NDILIB_API void ndisim_last_create_info(NdiSimCreateInfo* info);

/* The lifecycle calls made since the last reset (initialize, destroy, find_create2, find_destroy,
 * recv_create_v3, recv_destroy, recv_connect / recv_disconnect), comma-separated without the
 * "NDIlib_" prefix. Copies at most capacity - 1 bytes and a NUL; returns the full length. */
NDILIB_API int64_t ndisim_call_trace(char* buffer, int64_t capacity);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* NRV_NDI_SIM_CONTROL_H */
