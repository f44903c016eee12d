/*
 * norvantapro_renderer_opencl: the scope renderer.
 *
 * Turns one video frame into the picture and every scope image the application shows:
 * picture, false colour, five waveforms (580 x 256) and three square scopes (256 x 256).
 * The library keeps two renderer instances, chosen by an 8-bit id: 0 renders the live
 * source, 1 the reference frame. Each instance has its own lock, device buffers, LUT,
 * LUT intensity and switch, false-colour map and last-frame snapshot, so the two can render
 * at the same time on different threads. `RenderThumbnail` uses no instance.
 *
 * Every function returns a nrv_rocl_result_e code; 0 is success. No C++ exception and no
 * OpenCL error leaves the library: each becomes a result code and a log entry.
 *
 * Images written by the library are RGBA, 4 bytes a pixel in the byte order R, G, B, A,
 * rows from top to bottom without padding, alpha not premultiplied. Scope images are
 * transparent (0, 0, 0, 0) where nothing was drawn.
 *
 * The kernel file nrv_renderer_opencl_program.cl must lie in the folder of the library
 * itself; the working directory does not matter. The OpenCL device is a GPU when one is
 * present, else a CPU device; the environment variable NRV_OPENCL_DEVICE=gpu|cpu forces
 * the kind.
 */
#ifndef NRV_RENDERER_OPENCL_H
#define NRV_RENDERER_OPENCL_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#if defined(__GNUC__)
#define NRV_ROCL_API __attribute__((visibility("default")))
#else
#define NRV_ROCL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Enumerations (passed as 32-bit integers; the numbers are part of the interface) ---- */

typedef enum nrv_rocl_result_e {
  nrv_rocl_res_ok = 0,
  nrv_rocl_res_error = 1,                 /* unexpected failure, e.g. out of host memory */
  nrv_rocl_res_cl_error = 2,              /* an OpenCL call failed (details in the log) */
  nrv_rocl_res_format_not_supported = 3,  /* pixel format none or unknown */
  nrv_rocl_res_no_device_selected = 4,    /* no OpenCL device of the wanted kind */
  nrv_rocl_res_no_frame = 5,              /* GetPixelData before the first frame: no error */
  nrv_rocl_res_invalid_coordinates = 6,   /* GetPixelData outside the last frame */
  nrv_rocl_res_invalid_parameters = 7,    /* bad id, null pointer, size, count or enum */
  nrv_rocl_res_missing_kernel_source = 8, /* kernel file missing or unreadable */
  nrv_rocl_res_kernel_not_loaded = 9,     /* a call needing the program before LoadProgram */
  nrv_rocl_res_kernel_not_built = 10,     /* the kernel file did not build (log has why) */
  nrv_rocl_res_kernel_not_found = 11,     /* the built program lacks a kernel */
  nrv_rocl_res_failed_to_fill_buffer = 12 /* the device could not deliver an image */
} nrv_rocl_result_e;

/* Frame memory layouts. Every layout is tight (no row padding) and top-down unless noted;
 * "bytes" is what RenderPipeline and RenderThumbnail read for a w x h frame.
 *   rgba_8888          w*h*4   R G B A
 *   bgra_8888          w*h*4   B G R A
 *   argb_8888          w*h*4   A R G B
 *   bgrx_8888          w*h*4   B G R x          (alpha taken as 255)
 *   bgr_888_inverse_y  w*h*3   B G R, rows bottom-up: display row y is memory row h-1-y
 *   rgb_888            w*h*3   R G B
 *   uyvy_422           w*h*2   U Y0 V Y1 per pixel pair (odd w: the last pair is cut
 *                              after its U Y0 bytes)
 *   yuyv_422           w*h*2   Y0 U Y1 V per pixel pair (odd w: cut after Y0 U)
 *   nv12               ceil(1.5*w*h)  Y plane of w*h bytes, then U,V pairs, row stride w,
 *                              one pair per 2x2 block (odd sizes: cut at the byte count)
 *   uyvy_10bit_422     h * ((w+47)/48) * 128   (v210) rows of 48-pixel groups of 128
 *                              bytes; each 16-byte block holds 6 pixels in four
 *                              little-endian words of three 10-bit values (bits 0-9,
 *                              10-19, 20-29): Cb0 Y0 Cr0 | Y1 Cb2 Y2 | Cr2 Y3 Cb4 | Y4 Cr4 Y5
 * YCbCr formats are nominal studio range (8-bit Y 16..235, C 16..240); values beyond it
 * are kept for the scopes. RGB formats are full range. Alpha of the picture comes from
 * the frame for rgba_8888, bgra_8888 and argb_8888, and is 255 otherwise. */
typedef enum nrv_rocl_pixfmt_e {
  nrv_rocl_pixfmt_none = 0,
  nrv_rocl_pixfmt_rgba_8888 = 1,
  nrv_rocl_pixfmt_bgra_8888 = 2,
  nrv_rocl_pixfmt_argb_8888 = 3,
  nrv_rocl_pixfmt_bgrx_8888 = 4,
  nrv_rocl_pixfmt_bgr_888_inverse_y = 5,
  nrv_rocl_pixfmt_rgb_888 = 6,
  nrv_rocl_pixfmt_uyvy_422 = 7,
  nrv_rocl_pixfmt_yuyv_422 = 8,
  nrv_rocl_pixfmt_nv12 = 9,
  nrv_rocl_pixfmt_uyvy_10bit_422 = 10
} nrv_rocl_pixfmt_e;

/* none: BT.709 when w > 720 or h > 576, else BT.601; then BT.2020 when w > 1920 or
 * h > 1080 (the rule the vectorscope graticule uses, so traces meet their targets). */
typedef enum nrv_rocl_colorspace_e {
  nrv_rocl_colorspace_none = 0,
  nrv_rocl_colorspace_bt601 = 1,
  nrv_rocl_colorspace_bt709 = 2,
  nrv_rocl_colorspace_bt2020 = 3
} nrv_rocl_colorspace_e;

typedef enum nrv_rocl_edge_detection_method_e {
  nrv_rocl_edgedet_sobel = 0,
  nrv_rocl_edgedet_laplacian = 1
} nrv_rocl_edge_detection_method_e;

typedef enum nrv_com_log_level_e {
  nrv_com_log_level_success = 0,
  nrv_com_log_level_info = 1,
  nrv_com_log_level_warning = 2,
  nrv_com_log_level_error = 3,
  nrv_com_log_level_fatal = 4
} nrv_com_log_level_e;

/* ---- Records passed by value ---- */

/* Frame size in pixels; each side 1..8192. */
typedef struct FrameSize {
  int32_t width;
  int32_t height;
} FrameSize;

/* The ten output images. A null pointer means "not wanted". Sizes in bytes:
 * pRGBA, pFalseC: width*height*4; pWF, pWFRgb, pWFParade, pBlacklevel, pYUVParade:
 * 580*256*4 = 593920; pVScope, pChroma, pDiamond: 256*256*4 = 262144. */
typedef struct OutputBuffers {
  uint8_t* pRGBA;       /* picture, with zebra and peaking */
  uint8_t* pFalseC;     /* false colour by the instance's map */
  uint8_t* pWF;         /* luma waveform */
  uint8_t* pWFRgb;      /* R, G and B waveforms overlaid */
  uint8_t* pWFParade;   /* R, G, B parade in thirds */
  uint8_t* pBlacklevel; /* R, G, B waveforms of 0..15 % of full range */
  uint8_t* pYUVParade;  /* Y, Cb, Cr parade in thirds */
  uint8_t* pVScope;     /* Cb/Cr vectorscope */
  uint8_t* pChroma;     /* CIE 1931 xy, 0..0.9 on both axes */
  uint8_t* pDiamond;    /* double diamond */
} OutputBuffers;

/* Region of the frame (display pixels) the scopes look at. The picture and false colour
 * are never masked. The rectangle is clamped to the frame; an empty result leaves the
 * scopes empty. active 0: the whole frame. */
typedef struct MaskRect {
  uint8_t active;
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
} MaskRect;

/* Focus peaking drawn into pRGBA. edgeDetectionMethod: a nrv_rocl_edge_detection_method_e.
 * threshold 0..1 and gain 0..10: a pixel is marked when edge strength * gain >= threshold;
 * a marked pixel is mixed toward (r, g, b) by a/255. */
typedef struct PeakingSettings {
  uint8_t enabled;
  int32_t edgeDetectionMethod;
  uint8_t r;
  uint8_t g;
  uint8_t b;
  uint8_t a;
  float threshold;
  float gain;
} PeakingSettings;

/* Zebra stripes drawn into pRGBA where (Y - 16) / 219 >= threshold (fraction of 100 IRE). */
typedef struct ZebraSettings {
  uint8_t enabled;
  float threshold;
} ZebraSettings;

/* One false-colour stop: pixels whose level (IRE) is at or above `level`, up to the next
 * stop, get this colour; below the first stop nothing is painted. */
typedef struct FalseColorStop {
  float level;
  uint8_t r;
  uint8_t g;
  uint8_t b;
  uint8_t a;
} FalseColorStop;

/* The 7 bytes of a pixel read-back, in the order GetPixelData writes them: the RGBA
 * buffer receives r, g, b, a and the YUV buffer y, u, v. */
typedef struct PixelColor {
  uint8_t r;
  uint8_t g;
  uint8_t b;
  uint8_t a;
  uint8_t y;
  uint8_t u;
  uint8_t v;
} PixelColor;

/* Log entry handed to the log callbacks. `text` is NUL-terminated, `length` counts its
 * units (bytes, or 16-bit units) without the terminator; it is valid during the call only. */
typedef struct RendererLogEntry {
  uint8_t level; /* a nrv_com_log_level_e */
  const char* text;
  int64_t length;
} RendererLogEntry;

typedef struct RendererLogEntryUtf16 {
  uint8_t level; /* a nrv_com_log_level_e */
  const uint16_t* text;
  int64_t length;
} RendererLogEntryUtf16;

typedef void (*nrv_rocl_log_callback_utf8)(RendererLogEntry entry);
typedef void (*nrv_rocl_log_callback_utf16)(RendererLogEntryUtf16 entry);

/* ---- Functions ---- */

/* Finds the OpenCL device, reads the kernel file beside the library and builds it for
 * instance `id` (0 or 1). Loading an instance that is loaded already is ok and changes
 * nothing. Codes: no_device_selected, missing_kernel_source, kernel_not_built (the build
 * log goes to the log), kernel_not_found, cl_error, invalid_parameters (id > 1). */
NRV_ROCL_API nrv_rocl_result_e LoadProgram(uint8_t id);

/* Sets the process-wide log callbacks; either may be null. Each entry goes once: to the
 * UTF-8 callback when set, else to the UTF-16 callback, else to standard error. Entries
 * are delivered on the thread that makes the library call which logs them, which may be
 * any thread that calls the library; the callbacks must allow for that, and must not call
 * back into the library. */
NRV_ROCL_API nrv_rocl_result_e setLogCallbacks(nrv_rocl_log_callback_utf8 utf8Callback,
                                               nrv_rocl_log_callback_utf16 utf16Callback);

/* Copies `count` stops (8 bytes each) from `stops`; the caller may free its array at
 * once. The copy is sorted by level. count 0 (stops may then be null) empties the map,
 * which leaves pFalseC transparent. Stops whose level is not a finite number are
 * dropped. At most 4096 stops. */
NRV_ROCL_API nrv_rocl_result_e SetFalseColorMap(uint8_t id, const FalseColorStop* stops,
                                                uint32_t count);

/* Copies a 3D LUT of edge `size` (2..256): size^3 triples R, G, B of 32-bit floats,
 * 12 * size^3 bytes, red index fastest, then green, then blue (.cube file order). The
 * caller may free its array at once. Not-a-number entries are taken as 0. The library
 * cannot check the array's length: the caller must hand the whole table. */
NRV_ROCL_API nrv_rocl_result_e UpdateLUT(uint8_t id, const float* lut, uint32_t size);

/* Blend between the picture (0) and the LUT's output (1); clamped to 0..1, NaN is 0. */
NRV_ROCL_API nrv_rocl_result_e UpdateLUTIntensity(uint8_t id, float intensity);

/* Switches the LUT on or off; on without a loaded LUT changes nothing in the images. */
NRV_ROCL_API nrv_rocl_result_e ToggleLUT(uint8_t id, bool enabled);

/* Renders one frame of `size` in `pixelFormat` (a nrv_rocl_pixfmt_e) from `frame`, which
 * must hold the byte count of the format's table above. colorSpace: a
 * nrv_rocl_colorspace_e. Every non-null output is cleared to transparent before any check
 * that can fail, so a failed call never leaves stale pixels. On success the instance keeps
 * the frame's signal for GetPixelData. */
NRV_ROCL_API nrv_rocl_result_e RenderPipeline(uint8_t id, const uint8_t* frame, FrameSize size,
                                              int32_t pixelFormat, OutputBuffers outputs,
                                              int32_t colorSpace, MaskRect mask,
                                              PeakingSettings peaking, ZebraSettings zebra);

/* Reads the pixel (x, y), display coordinates, of the instance's last rendered frame:
 * outRgba (4 bytes) gets the picture before zebra and peaking, outYuv (3 bytes) the 8-bit
 * studio-range Y, Cb, Cr the scopes plot. no_frame before the first frame and
 * invalid_coordinates outside it; both leave the buffers unchanged. */
NRV_ROCL_API nrv_rocl_result_e GetPixelData(uint8_t id, uint32_t x, uint32_t y, uint8_t* outRgba,
                                            uint8_t* outYuv);

/* Converts `source` (sourceSize, pixelFormat) into an RGBA image of destinationSize,
 * averaging each destination pixel's source area. When the aspect ratios differ by more
 * than 1 % the picture is fitted centred between opaque black bars. Plain conversion: no
 * LUT, false colour, zebra, peaking or mask. colorSpace: a nrv_rocl_colorspace_e; the
 * application passes 0 (none: chosen by the frame size). The destination (destination
 * width * height * 4 bytes) is cleared to transparent before any check that can fail.
 * Uses no instance and no instance's settings, and may run beside RenderPipeline; it builds
 * the program itself when no LoadProgram has done so yet. */
NRV_ROCL_API nrv_rocl_result_e RenderThumbnail(const uint8_t* source, FrameSize sourceSize,
                                               uint8_t* destination, FrameSize destinationSize,
                                               int32_t pixelFormat, uint32_t colorSpace);

#ifdef __cplusplus
} /* extern "C" */
#endif

/* ---- Layout checks: these records cross the boundary by value ---- */
#ifdef __cplusplus
#define NRV_ROCL_STATIC_ASSERT static_assert
#else
#define NRV_ROCL_STATIC_ASSERT _Static_assert
#endif
NRV_ROCL_STATIC_ASSERT(sizeof(FrameSize) == 8, "FrameSize is 8 bytes");
NRV_ROCL_STATIC_ASSERT(offsetof(FrameSize, height) == 4, "FrameSize.height at 4");
NRV_ROCL_STATIC_ASSERT(sizeof(void*) == 8, "the records assume 64-bit addresses");
NRV_ROCL_STATIC_ASSERT(sizeof(OutputBuffers) == 80, "OutputBuffers is ten addresses");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pFalseC) == 8, "pFalseC second");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pWF) == 16, "pWF third");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pWFRgb) == 24, "pWFRgb fourth");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pWFParade) == 32, "pWFParade fifth");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pBlacklevel) == 40, "pBlacklevel sixth");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pYUVParade) == 48, "pYUVParade seventh");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pVScope) == 56, "pVScope eighth");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pChroma) == 64, "pChroma ninth");
NRV_ROCL_STATIC_ASSERT(offsetof(OutputBuffers, pDiamond) == 72, "pDiamond tenth");
NRV_ROCL_STATIC_ASSERT(sizeof(MaskRect) == 20, "MaskRect is 20 bytes");
NRV_ROCL_STATIC_ASSERT(offsetof(MaskRect, left) == 4, "MaskRect.left at 4");
NRV_ROCL_STATIC_ASSERT(offsetof(MaskRect, top) == 8, "MaskRect.top at 8");
NRV_ROCL_STATIC_ASSERT(offsetof(MaskRect, width) == 12, "MaskRect.width at 12");
NRV_ROCL_STATIC_ASSERT(offsetof(MaskRect, height) == 16, "MaskRect.height at 16");
NRV_ROCL_STATIC_ASSERT(sizeof(PeakingSettings) == 20, "PeakingSettings is 20 bytes");
NRV_ROCL_STATIC_ASSERT(offsetof(PeakingSettings, edgeDetectionMethod) == 4, "method at 4");
NRV_ROCL_STATIC_ASSERT(offsetof(PeakingSettings, r) == 8, "colour at 8");
NRV_ROCL_STATIC_ASSERT(offsetof(PeakingSettings, a) == 11, "alpha at 11");
NRV_ROCL_STATIC_ASSERT(offsetof(PeakingSettings, threshold) == 12, "threshold at 12");
NRV_ROCL_STATIC_ASSERT(offsetof(PeakingSettings, gain) == 16, "gain at 16");
NRV_ROCL_STATIC_ASSERT(sizeof(ZebraSettings) == 8, "ZebraSettings is 8 bytes");
NRV_ROCL_STATIC_ASSERT(offsetof(ZebraSettings, threshold) == 4, "zebra threshold at 4");
NRV_ROCL_STATIC_ASSERT(sizeof(FalseColorStop) == 8, "FalseColorStop is 8 bytes");
NRV_ROCL_STATIC_ASSERT(offsetof(FalseColorStop, r) == 4, "stop colour at 4");
NRV_ROCL_STATIC_ASSERT(sizeof(PixelColor) == 7, "PixelColor is 7 bytes");
NRV_ROCL_STATIC_ASSERT(sizeof(RendererLogEntry) == 24, "log entry is 24 bytes");
NRV_ROCL_STATIC_ASSERT(offsetof(RendererLogEntry, text) == 8, "log text at 8");
NRV_ROCL_STATIC_ASSERT(offsetof(RendererLogEntry, length) == 16, "log length at 16");
NRV_ROCL_STATIC_ASSERT(sizeof(RendererLogEntryUtf16) == 24, "UTF-16 log entry is 24 bytes");
NRV_ROCL_STATIC_ASSERT(sizeof(nrv_rocl_result_e) == 4, "result codes are 32-bit");
#undef NRV_ROCL_STATIC_ASSERT

/* Fixed scope image sizes. */
#define NRV_ROCL_WAVEFORM_WIDTH 580
#define NRV_ROCL_WAVEFORM_HEIGHT 256
#define NRV_ROCL_SQUARE_SCOPE_SIZE 256
#define NRV_ROCL_MAX_FRAME_SIDE 8192
#define NRV_ROCL_MAX_FALSE_COLOR_STOPS 4096

#endif /* NRV_RENDERER_OPENCL_H */
