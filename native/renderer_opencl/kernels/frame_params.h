/* Parameters of one render, shared word for word by the host (C++) and the kernels
 * (OpenCL C): every field is a 32-bit int or float, so both sides lay it out alike. */
#ifndef NRV_RENDERER_FRAME_PARAMS_H
#define NRV_RENDERER_FRAME_PARAMS_H

#define NRV_WAVEFORM_WIDTH 580
#define NRV_WAVEFORM_HEIGHT 256
#define NRV_SQUARE_SIZE 256
#define NRV_BIN_COUNT 256

/* Frame layouts the decoder knows: the public pixel-format codes, plus the internal
 * 10-bit R'G'B' signal that the row pass leaves for the waveform pass when a LUT is on. */
#define NRV_LAYOUT_RGBA 1
#define NRV_LAYOUT_BGRA 2
#define NRV_LAYOUT_ARGB 3
#define NRV_LAYOUT_BGRX 4
#define NRV_LAYOUT_BGR_INVERSE_Y 5
#define NRV_LAYOUT_RGB 6
#define NRV_LAYOUT_UYVY 7
#define NRV_LAYOUT_YUYV 8
#define NRV_LAYOUT_NV12 9
#define NRV_LAYOUT_V210 10
#define NRV_LAYOUT_SIGNAL10 100

/* Which images a render produces (bits of FrameParams.outputs). */
#define NRV_OUT_PICTURE 0x001
#define NRV_OUT_FALSE_COLOR 0x002
#define NRV_OUT_LUMA 0x004
#define NRV_OUT_RGB 0x008
#define NRV_OUT_RGB_PARADE 0x010
#define NRV_OUT_BLACK_LEVEL 0x020
#define NRV_OUT_YUV_PARADE 0x040
#define NRV_OUT_VECTORSCOPE 0x080
#define NRV_OUT_CHROMA 0x100
#define NRV_OUT_DIAMOND 0x200
/* Intermediate planes the row pass writes for later passes. */
#define NRV_OUT_LUMA_PLANE 0x400
#define NRV_OUT_SIGNAL_PLANE 0x800

#define NRV_OUT_OVERLAY_WAVEFORMS (NRV_OUT_LUMA | NRV_OUT_RGB | NRV_OUT_BLACK_LEVEL)
#define NRV_OUT_PARADES (NRV_OUT_RGB_PARADE | NRV_OUT_YUV_PARADE)
#define NRV_OUT_SQUARE_SCOPES (NRV_OUT_VECTORSCOPE | NRV_OUT_CHROMA | NRV_OUT_DIAMOND)
/* The images the row pass makes pixel by pixel, visiting every row of the frame. */
#define NRV_OUT_PIXEL_IMAGES \
  (NRV_OUT_PICTURE | NRV_OUT_FALSE_COLOR | NRV_OUT_LUMA_PLANE | NRV_OUT_SIGNAL_PLANE)

/* Histogram channels per waveform column. Cb and Cr feed only the YUV parade, which (like
 * the RGB parade) frames at least 580 wide add up from these columns. */
#define NRV_CH_LUMA 0
#define NRV_CH_RED 1
#define NRV_CH_GREEN 2
#define NRV_CH_BLUE 3
#define NRV_CH_BLACK_RED 4
#define NRV_CH_BLACK_GREEN 5
#define NRV_CH_BLACK_BLUE 6
#define NRV_CH_CB 7
#define NRV_CH_CR 8
#define NRV_OVERLAY_CHANNELS 9
/* Words a waveform-pass work-item has past the last band's overlay histograms, for its
 * additions that count nothing: 8 lanes for each of the 3 black-level channels, padded so
 * that no two work-items share a cache line. */
#define NRV_WAVEFORM_SPARE_WORDS 32
/* Parade histograms per parade column: the RGB parade's and the YUV parade's. */
#define NRV_PARADE_RGB 0
#define NRV_PARADE_YUV 1
#define NRV_PARADE_KINDS 2
/* Square-scope planes per owner: the vectorscope's 64-bit bins (count in the low 24 bits,
 * luma sum above, so one addition counts a pixel) fill planes 0 and 1. A plane is
 * NRV_SQ_PLANE_WORDS 32-bit words: its bins, then spare words for additions that count
 * nothing and the owner's bookkeeping. */
#define NRV_SQ_VECTOR 0
#define NRV_SQ_CHROMA 2
#define NRV_SQ_DIAMOND 3
#define NRV_SQ_PLANES 4
#define NRV_SQ_SPARE_WORDS 64
#define NRV_SQ_PLANE_WORDS (NRV_SQUARE_SIZE * NRV_SQUARE_SIZE + NRV_SQ_SPARE_WORDS)

#define NRV_EDGE_SOBEL 0
#define NRV_EDGE_LAPLACIAN 1

typedef struct FrameParams {
  int width;
  int height;
  int layout;     /* NRV_LAYOUT_* */
  int frameBytes; /* readable bytes of the frame */
  int maskLeft;   /* scope region, clamped to the frame; right and bottom exclusive */
  int maskTop;
  int maskRight;
  int maskBottom;
  int outputs;        /* NRV_OUT_* bits */
  int lutSize;        /* edge of the LUT, 0 when no LUT applies */
  float lutIntensity; /* 0..1 */
  int stopCount;      /* false-colour stops */
  int zebraEnabled;
  float zebraLuma;   /* luma code (8-bit units) from which stripes are drawn */
  int peakingMethod; /* NRV_EDGE_* */
  float peakingThreshold;
  float peakingGain;
  float peakingRed; /* 0..255 */
  float peakingGreen;
  float peakingBlue;
  float peakingMix; /* alpha / 255 */
  float lumaRed;    /* Kr, Kg, Kb of the colour space */
  float lumaGreen;
  float lumaBlue;
  /* The same matrix as factors, so no pixel needs a division. */
  float cbPerBlueDifference; /* 224/255 / (2 (1 - Kb)) */
  float crPerRedDifference;  /* 224/255 / (2 (1 - Kr)) */
  float blueDifferencePerCb; /* its inverse */
  float redDifferencePerCr;
  float greenPerLuma; /* 1 / Kg */
  float rgbToXyz[9];  /* linear R'G'B' to CIE XYZ, row-major */
  float xyzToRgb[9];  /* its inverse */
  int tileColumns;    /* waveform columns per waveform-pass tile */
  int bandRows;       /* frame rows per waveform-pass band */
  int bandCount;
  int rowOwners; /* row-pass work-items, each with its own square-scope planes */
} FrameParams;

#endif
