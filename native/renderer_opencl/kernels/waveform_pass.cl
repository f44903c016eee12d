/* Colouring of the waveforms: adds the bands' histograms and paints the wanted waveform
 * images, 580 x 256, in one launch. Work-item (column, group, n) paints rows
 * 8 * group .. 8 * group + 7 of a column of the n-th wanted waveform. Row 0 is the top:
 * value v sits at row 255 - v. */

/* Frame samples that went into waveform column `column`: the mask's rows times the mask
 * columns among the frame columns [range.x, range.y] that feed it. */
NRV_INLINE float columnSamples(int2 range, const FrameParams* p) {
  const int first = max(range.x, p->maskLeft);
  const int last = min(range.y, p->maskRight - 1);
  const int rows = max(p->maskBottom - p->maskTop, 0);
  return (float)(max(last - first + 1, 0) * rows);
}

/* Histogram layouts as the waveform pass writes them: see waveform_tiles.cl. */
NRV_INLINE float8 overlayCounts(__global const uint* overlay, int bands, int column, int channel,
                                int row) {
  uint8 sum = (uint8)(0);
  for (int band = 0; band < bands; ++band) {
    sum += vload8(0, overlay + ((size_t)band * NRV_OVERLAY_CHANNELS + channel) * CHANNEL_BINS +
                         column * NRV_BIN_COUNT + row);
  }
  return convert_float8(sum);
}

NRV_INLINE float8 paradeCounts(__global const uint* parade, int bands, uchar slots, int column,
                               int kind, int row) {
  uint8 sum = (uint8)(0);
  for (int band = 0; band < bands; ++band) {
    for (int slot = 0; slot < 2; ++slot) {
      if (slots & (1 << slot)) {
        sum += vload8(0, parade +
                             (((size_t)band * 2 + slot) * NRV_PARADE_KINDS + kind) * CHANNEL_BINS +
                             column * NRV_BIN_COUNT + row);
      }
    }
  }
  return convert_float8(sum);
}

/* A parade column of a frame at least 580 wide: the sum of the waveform columns
 * range.x .. range.y of the third's channel. */
NRV_INLINE float8 foldedParadeCounts(__global const uint* overlay, int bands, int2 range,
                                     int channel, int row) {
  float8 sum = (float8)(0.0f);
  for (int column = range.x; column <= range.y; ++column) {
    sum += overlayCounts(overlay, bands, column, channel, row);
  }
  return sum;
}

/* Adds the bands' histograms into band 0, eight bins of one channel block a work-item, so
 * the colouring reads one band: more bands share the waveform pass out more evenly. Blocks
 * 0..8 are the overlay channels, 9..12 the parade slots and kinds of frames narrower than
 * 580. */
__kernel void mergeWaveformBands(FrameParams argument, __global uint* overlay,
                                 __global uint* parade) {
  const FrameParams params = argument;
  const FrameParams* p = &params;
  const int bin = get_global_id(0) * 8;
  const int block = get_global_id(1);
  if (bin >= CHANNEL_BINS) {
    return;
  }
  __global uint* first;
  size_t bandStride;
  if (block < NRV_OVERLAY_CHANNELS) {
    if (!channelWanted(block, p)) {
      return;
    }
    first = overlay + (size_t)block * CHANNEL_BINS + bin;
    bandStride = (size_t)NRV_OVERLAY_CHANNELS * CHANNEL_BINS;
  } else {
    const int slotKind = block - NRV_OVERLAY_CHANNELS;
    const int kinds[NRV_PARADE_KINDS] = {NRV_OUT_RGB_PARADE, NRV_OUT_YUV_PARADE};
    if (p->width >= NRV_WAVEFORM_WIDTH || (p->outputs & kinds[slotKind % NRV_PARADE_KINDS]) == 0) {
      return;
    }
    first = parade + (size_t)slotKind * CHANNEL_BINS + bin;
    bandStride = (size_t)2 * NRV_PARADE_KINDS * CHANNEL_BINS;
  }
  uint8 sum = vload8(0, first);
  for (int band = 1; band < p->bandCount; ++band) {
    sum += vload8(0, first + band * bandStride);
  }
  vstore8(sum, 0, first);
}

/* Eight rows of one column of a waveform image, from row `row` down. */
NRV_INLINE void storeColumnWords(__global uchar* image, int column, int row, uint8 words) {
  uint values[8];
  vstore8(words, 0, values);
  for (int i = 0; i < 8; ++i) {
    vstore4(as_uchar4(values[i]), (row + i) * NRV_WAVEFORM_WIDTH + column, image);
  }
}

__kernel void colorWaveforms(FrameParams argument, __global const uint* overlay,
                             __global const uint* parade, __global const int2* overlayRanges,
                             __global const int2* paradeRanges, __global const uchar* paradeSlots,
                             __global const int2* paradeColumns, __global uchar* lumaImage,
                             __global uchar* rgbImage, __global uchar* rgbParadeImage,
                             __global uchar* blackLevelImage, __global uchar* yuvParadeImage) {
  const FrameParams params = argument;
  const FrameParams* p = &params;
  const int column = get_global_id(0);
  const int row = get_global_id(1) * 8;
  if (column >= NRV_WAVEFORM_WIDTH || row >= NRV_WAVEFORM_HEIGHT) {
    return;
  }
  /* The n-th wanted waveform, in OutputBuffers order. */
  const int kinds[5] = {NRV_OUT_LUMA, NRV_OUT_RGB, NRV_OUT_RGB_PARADE, NRV_OUT_BLACK_LEVEL,
                        NRV_OUT_YUV_PARADE};
  __global uchar* const images[5] = {lumaImage, rgbImage, rgbParadeImage, blackLevelImage,
                                     yuvParadeImage};
  const int wanted = nthWanted(p->outputs, kinds, 5, get_global_id(2));
  if (wanted < 0) {
    return;
  }
  const int kind = kinds[wanted];
  __global uchar* image = images[wanted];
  const int bands = p->bandCount;
  float8 red;
  float8 green;
  float8 blue;
  if (kind == NRV_OUT_RGB_PARADE || kind == NRV_OUT_YUV_PARADE) {
    const float reference = columnSamples(paradeRanges[column], p) / 64.0f;
    const int third = nrvParadeThird(column);
    float8 counts;
    if (p->width >= NRV_WAVEFORM_WIDTH) {
      const int rgbChannels[3] = {NRV_CH_RED, NRV_CH_GREEN, NRV_CH_BLUE};
      const int yuvChannels[3] = {NRV_CH_LUMA, NRV_CH_CB, NRV_CH_CR};
      const int channel = kind == NRV_OUT_RGB_PARADE ? rgbChannels[third] : yuvChannels[third];
      counts = foldedParadeCounts(overlay, bands, paradeColumns[column], channel, row);
    } else {
      const int paradeKind = kind == NRV_OUT_RGB_PARADE ? NRV_PARADE_RGB : NRV_PARADE_YUV;
      counts = paradeCounts(parade, bands, paradeSlots[column], column, paradeKind, row);
    }
    if (all(counts == 0.0f)) {
      storeColumnWords(image, column, row, (uint8)(0)); /* empty bins need no colour */
      return;
    }
    const float8 b = traceBrightness(counts, reference);
    /* RGB parade: red, green, blue thirds; YUV parade: Y white, Cb and Cr in the colour
     * picker's U (#3630EC) and V (#EC3036) colours. */
    const float3 rgbColors[3] = {(float3)(1.0f, 0.0f, 0.0f), (float3)(0.0f, 1.0f, 0.0f),
                                 (float3)(0.0f, 0.0f, 1.0f)};
    const float3 yuvColors[3] = {(float3)(1.0f, 1.0f, 1.0f),
                                 (float3)(54.0f, 48.0f, 236.0f) / 255.0f,
                                 (float3)(236.0f, 48.0f, 54.0f) / 255.0f};
    const float3 color = kind == NRV_OUT_RGB_PARADE ? rgbColors[third] : yuvColors[third];
    red = b * color.x;
    green = b * color.y;
    blue = b * color.z;
  } else {
    const float reference = columnSamples(overlayRanges[column], p) / 64.0f;
    const bool gray = kind == NRV_OUT_LUMA;
    const int first = gray ? NRV_CH_LUMA : kind == NRV_OUT_RGB ? NRV_CH_RED : NRV_CH_BLACK_RED;
    const float8 redCounts = overlayCounts(overlay, bands, column, first, row);
    const float8 greenCounts =
        gray ? redCounts : overlayCounts(overlay, bands, column, first + 1, row);
    const float8 blueCounts =
        gray ? redCounts : overlayCounts(overlay, bands, column, first + 2, row);
    if (all((redCounts == 0.0f) & (greenCounts == 0.0f) & (blueCounts == 0.0f))) {
      storeColumnWords(image, column, row, (uint8)(0));
      return;
    }
    red = traceBrightness(redCounts, reference);
    green = gray ? red : traceBrightness(greenCounts, reference);
    blue = gray ? red : traceBrightness(blueCounts, reference);
  }
  storeColumnWords(image, column, row, traceWords(red, green, blue));
}
