#ifndef NORVANTAPRO_CAMERA_V2_H
#define NORVANTAPRO_CAMERA_V2_H
/* The C interface of the camera capture library: device list and capture into the caller's
   buffer (the log exports are those of the native log module). Records are
   plain little-endian structures with natural alignment; the asserts below pin each field's
   offset, because the application reads them as a wire format. */

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#if defined(NRV_CAMERA_BUILDING_LIBRARY)
#define NRV_CAMERA_EXPORT __attribute__((visibility("default")))
#else
#define NRV_CAMERA_EXPORT
#endif

/* Result of every export that can fail; the library keeps a text for each. */
typedef enum nrv_cam_result_e {
  cr_frame_ready = -1,
  cr_ok = 0,
  cr_error = 1,
  cr_not_initialized = 2,
  cr_invalid_device_index = 3,
  cr_invalid_stream_index = 4,
  cr_invalid_media_type = 5,
  cr_capture_not_running = 6,
  cr_capture_already_started = 7,
  cr_frame_timeout = 8,
  cr_no_enumeration_during_capture = 9
} nrv_cam_result_e;

/* One code per video subtype the library knows; vf_unknown is never produced. */
typedef enum nrv_cam_video_format_e {
  vf_RGB8 = 0,
  vf_RGB24,
  vf_RGB32,
  vf_RGB555,
  vf_RGB565,
  vf_ARGB32,
  vf_A2R10G10B10,
  vf_A16B16G16R16F,
  vf_AI44,
  vf_AYUV,
  vf_I420,
  vf_IYUV,
  vf_NV11,
  vf_NV12,
  vf_NV21,
  vf_UYVY,
  vf_Y41P,
  vf_Y41T,
  vf_Y42T,
  vf_YUY2,
  vf_YVU9,
  vf_YV12,
  vf_YVYU,
  vf_P010,
  vf_P016,
  vf_P210,
  vf_P216,
  vf_v210,
  vf_v216,
  vf_v40,
  vf_Y210,
  vf_Y216,
  vf_Y40,
  vf_Y416,
  vf_L8,
  vf_L16,
  vf_D16,
  vf_dv25,
  vf_dv50,
  vf_dvc,
  vf_dvh1,
  vf_dvhd,
  vf_dvsd,
  vf_dvsl,
  vf_H263,
  vf_H264,
  vf_H265,
  vf_H264ES,
  vf_HEVC,
  vf_HEVS,
  vf_M4S2,
  vf_MJPG,
  vf_MP43,
  vf_MP4S,
  vf_MP4V,
  vf_MPEG2,
  vf_VP80,
  vf_VP90,
  vf_MPG1,
  vf_MSS1,
  vf_MSS2,
  vf_WMV1,
  vf_WMV2,
  vf_WMV3,
  vf_WVC1,
  vf_O420,
  vf_AV1,
  vf_unknown
} nrv_cam_video_format_e;

typedef struct VideoMediaType {
  int32_t format; /* nrv_cam_video_format_e */
  uint32_t width;
  uint32_t height;
  uint32_t frameRateNumerator;
  uint32_t frameRateDenominator;
} VideoMediaType;

typedef struct VideoStreamInfo {
  uint64_t mediaTypeCount;
  uint32_t streamIndex;
  uint32_t padding;
  VideoMediaType* mediaTypes;
} VideoStreamInfo;

typedef struct VideoDeviceInfo {
  char16_t* name; /* zero-terminated UTF-16 */
  uint64_t streamCount;
  VideoStreamInfo* streams;
} VideoDeviceInfo;

typedef struct VideoDeviceInfos {
  uint64_t count;
  VideoDeviceInfo* devices;
} VideoDeviceInfos;

/* The capture target: the caller owns it and its buffer until the capture is stopped. The
   library reads only the capacity and the data pointer. */
typedef struct VideoStream {
  int32_t width;
  int32_t height;
  int32_t format; /* nrv_cam_video_format_e */
  uint32_t padding;
  uint64_t capacityBytes;
  uint8_t* data;
} VideoStream;

NRV_CAMERA_EXPORT int32_t initialize(void);
NRV_CAMERA_EXPORT int32_t enumerateDevices(void);
NRV_CAMERA_EXPORT VideoDeviceInfos* allocateDeviceInfos(void);
NRV_CAMERA_EXPORT void freeVideoDeviceInfos(VideoDeviceInfos* infos);
NRV_CAMERA_EXPORT void freeVideoDeviceInfo(VideoDeviceInfo* info);
NRV_CAMERA_EXPORT void freeVideoStream(VideoStreamInfo* stream);
NRV_CAMERA_EXPORT int32_t startCapture(uint32_t deviceIndex, uint32_t streamIndex,
                                       uint32_t mediaTypeIndex, VideoStream* target);
NRV_CAMERA_EXPORT int32_t stopCapture(void);
NRV_CAMERA_EXPORT int32_t waitReceiveFrame(uint32_t timeoutMs);

#ifdef __cplusplus
} /* extern "C" */

static_assert(sizeof(VideoMediaType) == 20);
static_assert(offsetof(VideoMediaType, width) == 4 && offsetof(VideoMediaType, height) == 8);
static_assert(offsetof(VideoMediaType, frameRateNumerator) == 12);
static_assert(offsetof(VideoMediaType, frameRateDenominator) == 16);
static_assert(sizeof(VideoStreamInfo) == 24);
static_assert(offsetof(VideoStreamInfo, streamIndex) == 8);
static_assert(offsetof(VideoStreamInfo, mediaTypes) == 16);
static_assert(sizeof(VideoDeviceInfo) == 24);
static_assert(offsetof(VideoDeviceInfo, streamCount) == 8);
static_assert(offsetof(VideoDeviceInfo, streams) == 16);
static_assert(sizeof(VideoDeviceInfos) == 16 && offsetof(VideoDeviceInfos, devices) == 8);
static_assert(sizeof(VideoStream) == 32);
static_assert(offsetof(VideoStream, format) == 8);
static_assert(offsetof(VideoStream, capacityBytes) == 16);
static_assert(offsetof(VideoStream, data) == 24);
static_assert(vf_AV1 == 66 && vf_unknown == 67 && vf_MJPG == 51 && vf_YUY2 == 19);
#endif

#endif /* NORVANTAPRO_CAMERA_V2_H */
