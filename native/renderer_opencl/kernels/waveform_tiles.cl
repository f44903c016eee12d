/* Waveform pass: work-item (tile, band) owns waveform columns [c0, c1) of its band of
 * rows, and the frame columns whose first output column lies there. It alone writes its
 * slice of the overlay histograms, so increments need no atomics. A parade column may take
 * frame columns of two neighbouring tiles; each tile writes its parade columns into the
 * slot of its parity, and the colouring pass adds the two slots. That is only needed for
 * frames narrower than 580: from 580 on, every waveform column falls inside one parade
 * column, so the colouring pass adds the parades up from the per-column histograms. Pixels
 * go eight at a time (groups aligned to multiples of 8 in the frame), lanes outside the
 * tile or the mask left out. With a LUT on, the source is the row pass's signal plane, so
 * the LUT runs once a pixel.
 *
 * Histogram layout, one channel a block of 580 columns x 256 rows, so a tile's slice of a
 * channel is one contiguous run: overlay [band][channel][column][row], parade
 * [band][slot][kind][column][row]. */

#define CHANNEL_BINS (NRV_WAVEFORM_WIDTH * NRV_BIN_COUNT)
/* How many rows ahead a tile prefetches its strip of the frame. */
#define WAVEFORM_PREFETCH_ROWS 4

NRV_INLINE __global uint* overlayChannel(__global uint* overlay, int band, int channel) {
  return overlay + ((size_t)band * NRV_OVERLAY_CHANNELS + channel) * CHANNEL_BINS;
}

NRV_INLINE __global uint* paradeChannel(__global uint* parade, int band, int slot, int kind) {
  return parade + (((size_t)band * 2 + slot) * NRV_PARADE_KINDS + kind) * CHANNEL_BINS;
}

typedef struct TilePlan {
  int firstColumn; /* waveform columns [firstColumn, endColumn) */
  int endColumn;
  int ownedStart; /* frame columns whose parade samples this tile adds */
  int ownedEnd;
  int scanStart; /* one more column on the left when a narrow frame spreads into us */
} TilePlan;

NRV_INLINE TilePlan planTile(int tile, const FrameParams* p) {
  TilePlan plan;
  plan.firstColumn = tile * p->tileColumns;
  plan.endColumn = min(plan.firstColumn + p->tileColumns, NRV_WAVEFORM_WIDTH);
  plan.ownedStart = nrvFirstOwnedFrameColumn(plan.firstColumn, p->width);
  plan.ownedEnd = nrvFirstOwnedFrameColumn(plan.endColumn, p->width);
  plan.scanStart = plan.ownedStart;
  if (plan.ownedStart > 0 &&
      nrvOverlayLastColumn(plan.ownedStart - 1, p->width) >= plan.firstColumn) {
    plan.scanStart = plan.ownedStart - 1;
  }
  return plan;
}

/* Zeroes the slices this work-item owns before it adds to them. */
/* The per-column channels a render fills: those of the wanted waveforms, and for wide
 * frames those the parades are added up from. */
NRV_INLINE bool channelWanted(int channel, const FrameParams* p) {
  const int outputs = p->outputs;
  const bool wide = p->width >= NRV_WAVEFORM_WIDTH;
  const int luma = NRV_OUT_LUMA | (wide ? NRV_OUT_YUV_PARADE : 0);
  const int rgb = NRV_OUT_RGB | (wide ? NRV_OUT_RGB_PARADE : 0);
  const int chroma = wide ? NRV_OUT_YUV_PARADE : 0;
  switch (channel) {
    case NRV_CH_LUMA:
      return (outputs & luma) != 0;
    case NRV_CH_RED:
    case NRV_CH_GREEN:
    case NRV_CH_BLUE:
      return (outputs & rgb) != 0;
    case NRV_CH_CB:
    case NRV_CH_CR:
      return (outputs & chroma) != 0;
    default:
      return (outputs & NRV_OUT_BLACK_LEVEL) != 0;
  }
}

NRV_INLINE void clearTileHistograms(const TilePlan* plan, int band, const FrameParams* p,
                                    __global const ushort8* columns, __global uint* overlay,
                                    __global uint* parade) {
  for (int channel = 0; channel < NRV_OVERLAY_CHANNELS; ++channel) {
    if (channelWanted(channel, p)) {
      zeroHistograms(overlayChannel(overlay, band, channel) + plan->firstColumn * NRV_BIN_COUNT,
                     (plan->endColumn - plan->firstColumn) * NRV_BIN_COUNT);
    }
  }
  if (plan->ownedEnd <= plan->ownedStart || p->width >= NRV_WAVEFORM_WIDTH) {
    return;
  }
  const ushort8 first = columns[plan->ownedStart];
  const ushort8 last = columns[plan->ownedEnd - 1];
  const int slot = (plan->firstColumn / p->tileColumns) & 1;
  const int kinds[NRV_PARADE_KINDS] = {p->outputs & NRV_OUT_RGB_PARADE,
                                       p->outputs & NRV_OUT_YUV_PARADE};
  for (int kind = 0; kind < NRV_PARADE_KINDS; ++kind) {
    if (kinds[kind]) {
      __global uint* bins = paradeChannel(parade, band, slot, kind);
      zeroHistograms(bins + first.s2 * NRV_BIN_COUNT, (last.s3 - first.s2 + 1) * NRV_BIN_COUNT);
      zeroHistograms(bins + first.s4 * NRV_BIN_COUNT, (last.s5 - first.s4 + 1) * NRV_BIN_COUNT);
      zeroHistograms(bins + first.s6 * NRV_BIN_COUNT, (last.s7 - first.s6 + 1) * NRV_BIN_COUNT);
    }
  }
}

/* Histogram rows of a group: row 0 at the top, value v at row 255 - v. */
typedef struct GroupRows {
  int8 luma;
  int8 red, green, blue;
  int8 cb, cr;
  int8 blackRed, blackGreen, blackBlue; /* -1: above 15 %, off the black-level scale */
} GroupRows;

NRV_INLINE int8 blackLevelRows(float8 value) {
  /* 0..15 % of full range (codes 0..38.25) fills the 256 rows; higher is off the scale.
   * The row rounded half up, as codesOf does, from the row plus one half. */
  const float8 halfUp = 255.5f - value * (20.0f / 3.0f);
  return select(convert_int8(clamp(halfUp, 0.0f, 255.0f)), (int8)(-1), halfUp < 0.0f);
}

/* 255 - the rounded code of each lane. */
NRV_INLINE int8 invertedRows(float8 value) { return 255 - codesOf(value); }

/* The same for values known to be whole codes 0..255: no rounding or clamping to do. */
NRV_INLINE int8 invertedCodeRows(float8 code) { return 255 - convert_int8(code); }

/* Rows of the YUV parade's colour-difference traces. Its scale puts -50 % .. +50 % on the rows
 * of luma's 0 % .. 100 %, so chroma codes 16 .. 240 take the rows of luma codes 16 .. 235 and
 * 128 (no colour) the middle one; codes outside stretch the same way. Of the whole codes only
 * 128 lands on a half (125.5): the small bias rounds it up, as luma's halves are, whatever the
 * float error, and moves no other code across a row. */
#define CHROMA_ROW_SCALE (219.0f / 224.0f)
#define CHROMA_ROW_OFFSET (16.0f - 16.0f * CHROMA_ROW_SCALE + 1e-4f)
NRV_INLINE int8 chromaRows(float8 code) {
  return invertedRows(code * CHROMA_ROW_SCALE + CHROMA_ROW_OFFSET);
}

/* `byteYcc` and `byteRgb`: the group's Y'CbCr or R'G'B' channels are the frame's own byte
 * codes (no LUT), so their rows need no rounding. */
NRV_INLINE GroupRows groupRows(const Samples8* s, bool byteYcc, bool byteRgb) {
  GroupRows rows;
  rows.luma = byteYcc ? invertedCodeRows(s->y) : invertedRows(s->y);
  rows.cb = chromaRows(s->cb);
  rows.cr = chromaRows(s->cr);
  rows.red = byteRgb ? invertedCodeRows(s->r) : invertedRows(s->r);
  rows.green = byteRgb ? invertedCodeRows(s->g) : invertedRows(s->g);
  rows.blue = byteRgb ? invertedCodeRows(s->b) : invertedRows(s->b);
  rows.blackRed = blackLevelRows(s->r);
  rows.blackGreen = blackLevelRows(s->g);
  rows.blackBlue = blackLevelRows(s->b);
  return rows;
}

/* Adds the lanes first..end-1 to the waveforms, each lane to the columns its frame column
 * spreads over: frames narrower than 580, where a column may feed several. */
NRV_INLINE void addGroupSpread(const GroupRows* rows, int x, int first, int end,
                               const TilePlan* plan, const FrameParams* p,
                               __global const ushort8* columns, __global uint* overlay,
                               __global uint* parade, int band, int slot) {
  int luma[8], red[8], green[8], blue[8], cb[8], cr[8], blackRed[8], blackGreen[8], blackBlue[8];
  vstore8(rows->luma, 0, luma);
  vstore8(rows->red, 0, red);
  vstore8(rows->green, 0, green);
  vstore8(rows->blue, 0, blue);
  vstore8(rows->cb, 0, cb);
  vstore8(rows->cr, 0, cr);
  vstore8(rows->blackRed, 0, blackRed);
  vstore8(rows->blackGreen, 0, blackGreen);
  vstore8(rows->blackBlue, 0, blackBlue);
  for (int lane = first; lane < end; ++lane) {
    const int frameColumn = x + lane;
    const ushort8 at = columns[frameColumn];
    const int last = min((int)at.s1, plan->endColumn - 1);
    for (int c = max((int)at.s0, plan->firstColumn); c <= last; ++c) {
      const int column = c * NRV_BIN_COUNT;
      if (p->outputs & NRV_OUT_LUMA) {
        overlayChannel(overlay, band, NRV_CH_LUMA)[column + luma[lane]] += 1;
      }
      if (p->outputs & NRV_OUT_RGB) {
        overlayChannel(overlay, band, NRV_CH_RED)[column + red[lane]] += 1;
        overlayChannel(overlay, band, NRV_CH_GREEN)[column + green[lane]] += 1;
        overlayChannel(overlay, band, NRV_CH_BLUE)[column + blue[lane]] += 1;
      }
      if (p->outputs & NRV_OUT_BLACK_LEVEL) {
        const int black[3] = {blackRed[lane], blackGreen[lane], blackBlue[lane]};
        for (int k = 0; k < 3; ++k) {
          if (black[k] >= 0) {
            overlayChannel(overlay, band, NRV_CH_BLACK_RED + k)[column + black[k]] += 1;
          }
        }
      }
    }
    if (frameColumn < plan->ownedStart) {
      continue; /* a neighbour's column spreading into this tile: its parade is the neighbour's */
    }
    const ushort firsts[3] = {at.s2, at.s4, at.s6};
    const ushort lasts[3] = {at.s3, at.s5, at.s7};
    const int rgbRows[3] = {red[lane], green[lane], blue[lane]};
    const int yccRows[3] = {luma[lane], cb[lane], cr[lane]};
    for (int third = 0; third < 3; ++third) {
      for (int c = firsts[third]; c <= lasts[third]; ++c) {
        if (p->outputs & NRV_OUT_RGB_PARADE) {
          paradeChannel(parade, band, slot, NRV_PARADE_RGB)[c * NRV_BIN_COUNT + rgbRows[third]] +=
              1;
        }
        if (p->outputs & NRV_OUT_YUV_PARADE) {
          paradeChannel(parade, band, slot, NRV_PARADE_YUV)[c * NRV_BIN_COUNT + yccRows[third]] +=
              1;
        }
      }
    }
  }
}

/* Black-level targets of a group, counted from the channel's first bin of the band: lanes
 * off the scale (row -1) add to the work-item's spare words instead, one a channel and lane,
 * so that they make no chain of additions to one word. `spare` counts from the band's
 * first channel to those words. */
NRV_INLINE uint8 blackLevelTargets(int8 columns, int8 rows, int spare, int channel) {
  const int toSpare = spare - channel * CHANNEL_BINS + (channel - NRV_CH_BLACK_RED) * 8;
  const int8 lane = (int8)(0, 1, 2, 3, 4, 5, 6, 7);
  return as_uint8(select(columns + rows, (int8)(toSpare) + lane, rows < 0));
}

/* The same for frames at least 580 wide, where every frame column lands in exactly one
 * waveform column: `folded` holds, per frame column, the start of that column's bins. The
 * parades are added up from these columns later.
 *
 * Lane by lane, each lane feeding every channel before the next lane: neighbouring pixels
 * mostly hit the same bin of a channel, and an addition to a bin must wait for the one
 * before it, so additions to one channel in a row would run one after another while
 * those of different channels overlap. */
NRV_INLINE void addGroupFolded(const GroupRows* rows, int x, int first, int end,
                               const FrameParams* p, __global const int* folded,
                               __global uint* overlay, int band, int spare) {
  const bool luma = channelWanted(NRV_CH_LUMA, p);
  const bool rgb = channelWanted(NRV_CH_RED, p);
  const bool chroma = channelWanted(NRV_CH_CB, p);
  const bool black = channelWanted(NRV_CH_BLACK_RED, p);
  __global uint* const lumaBins = overlayChannel(overlay, band, NRV_CH_LUMA);
  __global uint* const redBins = overlayChannel(overlay, band, NRV_CH_RED);
  __global uint* const greenBins = overlayChannel(overlay, band, NRV_CH_GREEN);
  __global uint* const blueBins = overlayChannel(overlay, band, NRV_CH_BLUE);
  __global uint* const cbBins = overlayChannel(overlay, band, NRV_CH_CB);
  __global uint* const crBins = overlayChannel(overlay, band, NRV_CH_CR);
  __global uint* const blackRedBins = overlayChannel(overlay, band, NRV_CH_BLACK_RED);
  __global uint* const blackGreenBins = overlayChannel(overlay, band, NRV_CH_BLACK_GREEN);
  __global uint* const blackBlueBins = overlayChannel(overlay, band, NRV_CH_BLACK_BLUE);
  const int8 columns = vload8(0, folded + x);
  if (first == 0 && end == 8) {
    /* A whole group: the targets go from the vector registers straight to the additions. */
    const uint8 lumaAt = as_uint8(columns + rows->luma);
    const uint8 redAt = as_uint8(columns + rows->red);
    const uint8 greenAt = as_uint8(columns + rows->green);
    const uint8 blueAt = as_uint8(columns + rows->blue);
    const uint8 cbAt = as_uint8(columns + rows->cb);
    const uint8 crAt = as_uint8(columns + rows->cr);
#define NRV_ADD_WAVEFORM_LANE(n)  \
  if (luma) {                     \
    lumaBins[lumaAt.s##n] += 1;   \
  }                               \
  if (rgb) {                      \
    redBins[redAt.s##n] += 1;     \
    greenBins[greenAt.s##n] += 1; \
    blueBins[blueAt.s##n] += 1;   \
  }                               \
  if (chroma) {                   \
    cbBins[cbAt.s##n] += 1;       \
    crBins[crAt.s##n] += 1;       \
  }
    // clang-format off
        NRV_ADD_WAVEFORM_LANE(0) NRV_ADD_WAVEFORM_LANE(1) NRV_ADD_WAVEFORM_LANE(2) NRV_ADD_WAVEFORM_LANE(3)
        NRV_ADD_WAVEFORM_LANE(4) NRV_ADD_WAVEFORM_LANE(5) NRV_ADD_WAVEFORM_LANE(6) NRV_ADD_WAVEFORM_LANE(7)
    // clang-format on
#undef NRV_ADD_WAVEFORM_LANE
        /* Most groups have no value on the black-level scale (rows below 0 are above 15 %). */
        if (black && !all((rows->blackRed < 0) & (rows->blackGreen < 0) & (rows->blackBlue < 0))) {
      const uint8 blackRedAt = blackLevelTargets(columns, rows->blackRed, spare, NRV_CH_BLACK_RED);
      const uint8 blackGreenAt =
          blackLevelTargets(columns, rows->blackGreen, spare, NRV_CH_BLACK_GREEN);
      const uint8 blackBlueAt =
          blackLevelTargets(columns, rows->blackBlue, spare, NRV_CH_BLACK_BLUE);
#define NRV_ADD_BLACK_LANE(n)             \
  blackRedBins[blackRedAt.s##n] += 1;     \
  blackGreenBins[blackGreenAt.s##n] += 1; \
  blackBlueBins[blackBlueAt.s##n] += 1;
      // clang-format off
            NRV_ADD_BLACK_LANE(0) NRV_ADD_BLACK_LANE(1) NRV_ADD_BLACK_LANE(2) NRV_ADD_BLACK_LANE(3)
            NRV_ADD_BLACK_LANE(4) NRV_ADD_BLACK_LANE(5) NRV_ADD_BLACK_LANE(6) NRV_ADD_BLACK_LANE(7)
      // clang-format on
#undef NRV_ADD_BLACK_LANE
    }
    return;
  }
  int at[8], lumaRow[8], redRow[8], greenRow[8], blueRow[8], cbRow[8], crRow[8];
  int blackRedRow[8], blackGreenRow[8], blackBlueRow[8];
  vstore8(columns + rows->luma, 0, lumaRow);
  vstore8(columns + rows->red, 0, redRow);
  vstore8(columns + rows->green, 0, greenRow);
  vstore8(columns + rows->blue, 0, blueRow);
  vstore8(columns + rows->cb, 0, cbRow);
  vstore8(columns + rows->cr, 0, crRow);
  vstore8(columns, 0, at);
  vstore8(rows->blackRed, 0, blackRedRow);
  vstore8(rows->blackGreen, 0, blackGreenRow);
  vstore8(rows->blackBlue, 0, blackBlueRow);
  for (int lane = first; lane < end; ++lane) {
    if (luma) {
      lumaBins[lumaRow[lane]] += 1;
    }
    if (rgb) {
      redBins[redRow[lane]] += 1;
      greenBins[greenRow[lane]] += 1;
      blueBins[blueRow[lane]] += 1;
    }
    if (chroma) {
      cbBins[cbRow[lane]] += 1;
      crBins[crRow[lane]] += 1;
    }
    if (black) {
      /* rows below 0 are above 15 %, off the scale */
      if (blackRedRow[lane] >= 0) {
        blackRedBins[at[lane] + blackRedRow[lane]] += 1;
      }
      if (blackGreenRow[lane] >= 0) {
        blackGreenBins[at[lane] + blackGreenRow[lane]] += 1;
      }
      if (blackBlueRow[lane] >= 0) {
        blackBlueBins[at[lane] + blackBlueRow[lane]] += 1;
      }
    }
  }
}

#define NRV_WAVEFORM_PASS_ARGUMENTS                                                         \
  __global const uchar *frame, __global const float4 *lut, __global const ushort8 *columns, \
      __global const int *folded, __global uint *overlay, __global uint *parade

/* Adds rows [rowStart, rowEnd) of the tile to the histograms of `band`. `spareItem` names
 * the spare words the black level's off-scale lanes go to: no other work-item may add to
 * them at the same time. */
static void addTileRows(const TilePlan* plan, int band, int rowStart, int rowEnd, int spareItem,
                        const FrameParams* p, NRV_WAVEFORM_PASS_ARGUMENTS) {
  rowStart = max(rowStart, p->maskTop);
  rowEnd = min(rowEnd, p->maskBottom);
  const int scanStart = max(plan->scanStart, p->maskLeft);
  const int scanEnd = min(plan->ownedEnd, p->maskRight);
  const bool narrow = p->width < NRV_WAVEFORM_WIDTH;
  const int slot = (plan->firstColumn / p->tileColumns) & 1;
  const bool byteCodes = layoutHoldsBytes(p->layout) && p->lutSize < 2;
  const bool byteYcc = byteCodes && layoutIsYcc(p->layout);
  const bool byteRgb = byteCodes && !layoutIsYcc(p->layout);
  /* the spare words, past the last band, counted from the band's first channel */
  const int spare = (p->bandCount - band) * NRV_OVERLAY_CHANNELS * CHANNEL_BINS +
                    spareItem * NRV_WAVEFORM_SPARE_WORDS;

  for (int y = rowStart; y < rowEnd; ++y) {
    /* A tile's rows are short strips far apart: the caches are asked for them ahead. */
    prefetchRowSpan(frame, p, min(y + WAVEFORM_PREFETCH_ROWS, rowEnd - 1), scanStart, scanEnd);
    for (int x = scanStart & ~7; x < scanEnd; x += 8) {
      const Samples8 s = signalGroup(frame, p, lut, x, y);
      const GroupRows rows = groupRows(&s, byteYcc, byteRgb);
      const int first = clamp(scanStart - x, 0, 8);
      const int end = clamp(scanEnd - x, 0, 8);
      if (narrow) {
        addGroupSpread(&rows, x, first, end, plan, p, columns, overlay, parade, band, slot);
      } else {
        addGroupFolded(&rows, x, first, end, p, folded, overlay, band, spare);
      }
    }
  }
}

/* Work-item `item`: tile item % tiles of band item / tiles. */
static void accumulateWaveformTile(int item, const FrameParams* p, NRV_WAVEFORM_PASS_ARGUMENTS) {
  const int tiles = nrvTileCount(p->tileColumns);
  const int tile = item % tiles;
  const int band = item / tiles;
  if (band >= p->bandCount) {
    return;
  }
  const TilePlan plan = planTile(tile, p);
  clearTileHistograms(&plan, band, p, columns, overlay, parade);
  addTileRows(&plan, band, band * p->bandRows, min(band * p->bandRows + p->bandRows, p->height),
              item, p, frame, lut, columns, folded, overlay, parade);
}

__kernel void accumulateWaveforms(FrameParams argument, NRV_WAVEFORM_PASS_ARGUMENTS) {
  const FrameParams params = argument; /* private: the compiler keeps it in registers */
  accumulateWaveformTile(get_global_id(0), &params, frame, lut, columns, folded, overlay, parade);
}
