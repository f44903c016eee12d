/* Row pass: the frame in chunks of whole rows, for the images made pixel by pixel (the
 * picture with zebra, false colour, and the planes of the later passes: luma for peaking,
 * the graded signal for the waveform pass), the square scopes, and the copy of the frame
 * the pixel read-back decodes later.
 *
 * One work-item a compute unit, an "owner": each takes the next chunk of ROW_CHUNK_ROWS
 * rows from a shared counter until none is left, so a slow core holds up no one, and adds
 * the chunk's masked pixels to its own square-scope planes. Whole rows keep the writes
 * of neighbouring cores on separate cache lines and let the hardware prefetchers stream
 * the frame in. */

#define ROW_CHUNK_ROWS 8
/* How many rows ahead an owner prefetches the frame within its chunk. */
#define ROW_PREFETCH_ROWS 2
/* An owner's vectorscope bins count in 24 bits: it stops taking chunks before 2^24 pixels. */
#define ROW_OWNER_SQUARE_PIXELS ((1 << 24) - 1)

/* The colours of the stops the eight lanes fall in (the highest stop at or below each
 * pixel), transparent below the first stop. The usual short maps go stop by stop in
 * registers, each stop taking over the lanes that reach it (the stops are sorted); long ones
 * are searched lane by lane, the colours built lane by lane in registers: eight 4-byte
 * stores read back as one vector would wait for the stores to drain. */
NRV_INLINE uint8 falseColorWords(float8 lumaCode, __global const float* stopLumas,
                                 __global const uint* stopColors, int stopCount) {
  if (stopCount <= 32) {
    uint8 words = (uint8)(0u);
    for (int i = 0; i < stopCount; ++i) {
      words = select(words, (uint8)(stopColors[i]), lumaCode >= (float8)(stopLumas[i]));
    }
    return words;
  }
  const int8 stop = falseColorStops(lumaCode, stopLumas, stopCount);
#define NRV_STOP_COLOR(lane) (stop.lane == 0 ? 0u : stopColors[stop.lane - 1])
  return (uint8)(NRV_STOP_COLOR(s0), NRV_STOP_COLOR(s1), NRV_STOP_COLOR(s2), NRV_STOP_COLOR(s3),
                 NRV_STOP_COLOR(s4), NRV_STOP_COLOR(s5), NRV_STOP_COLOR(s6), NRV_STOP_COLOR(s7));
#undef NRV_STOP_COLOR
}

/* Four-byte pixels of lanes first..end-1 into an image whose group starts at `bytes`. */
NRV_INLINE void storePixelLanes(__global uchar* bytes, uint8 words, int first, int end) {
  if (first == 0 && end == 8) {
    storeWords8(bytes, words);
    return;
  }
  uint lanes[8];
  vstore8(words, 0, lanes);
  for (int lane = first; lane < end; ++lane) {
    storeWord(bytes + lane * 4, lanes[lane]);
  }
}

/* Picture (with zebra), false colour and the planes of the later passes, for the lanes
 * first..end-1 of a group. */
NRV_INLINE void writePixelOutputs(const Samples8* s, int x, int y, int first, int end,
                                  const FrameParams* p, __global const float* stopLumas,
                                  __global const uint* stopColors, __global uchar* picture,
                                  __global uchar* falseColor, __global ushort* lumaPlane,
                                  __global uint* signalPlane) {
  const int pixel = y * p->width + x;
  const bool whole = first == 0 && end == 8;
  if (p->outputs & NRV_OUT_PICTURE) {
    storePixelLanes(picture + pixel * 4, pictureGroup(s, x, y, p), first, end);
  }
  if (p->outputs & NRV_OUT_FALSE_COLOR) {
    /* The stop with the highest level at or below the pixel's IRE; none below the first. */
    storePixelLanes(falseColor + pixel * 4,
                    falseColorWords(s->y, stopLumas, stopColors, p->stopCount), first, end);
  }
  if (p->outputs & NRV_OUT_LUMA_PLANE) {
    const ushort8 luma = convert_ushort8(pictureLuma(s, p) * 65535.0f + 0.5f);
    if (whole) {
      *(__global nrv_bytes_ushort8*)(lumaPlane + pixel) = luma;
    } else {
      ushort values[8];
      vstore8(luma, 0, values);
      for (int lane = first; lane < end; ++lane) {
        lumaPlane[pixel + lane] = values[lane];
      }
    }
  }
  if (p->outputs & NRV_OUT_SIGNAL_PLANE) {
    storePixelLanes((__global uchar*)(signalPlane + pixel), packSignalGroup(s), first, end);
  }
}

#define NRV_ROW_PASS_ARGUMENTS                                                              \
  __global const uchar *frame, __global const float4 *lut, __global const float *stopLumas, \
      __global const uint *stopColors, __global uchar *picture, __global uchar *falseColor, \
      __global ushort *lumaPlane, __global uint *signalPlane, __global uint *squarePlanes,  \
      __global int *nextChunk, __global uchar *snapshot

/* Copies the frame's bytes [start, end) while they are still in the caches. */
NRV_INLINE void copyFrameBytes(__global const uchar* frame, __global uchar* snapshot, int start,
                               int end) {
  int at = start;
  for (; at + 32 <= end; at += 32) {
    storeWords8(snapshot + at, loadWords8(frame + at));
  }
  for (; at < end; ++at) {
    snapshot[at] = frame[at];
  }
}

static void renderRowOwner(int owner, const FrameParams* p, NRV_ROW_PASS_ARGUMENTS) {
  if (owner >= p->rowOwners) {
    return;
  }
  const bool pixelOutputs = (p->outputs & NRV_OUT_PIXEL_IMAGES) != 0;
  const bool squares = (p->outputs & NRV_OUT_SQUARE_SCOPES) != 0;
  SquarePlanes planes = {0, 0, 0};
  if (squares) {
    planes = ownerSquarePlanes(owner, p, squarePlanes);
  }
  bool squaresStarted = false;
  /* Without pixel images only the mask's rows and columns are read. */
  const int firstRow = pixelOutputs ? 0 : p->maskTop;
  const int endRow = pixelOutputs ? p->height : (squares ? p->maskBottom : 0);
  const int scanStart = pixelOutputs ? 0 : p->maskLeft;
  const int scanEnd = pixelOutputs ? p->width : p->maskRight;
  const int chunkSquarePixels = squares ? ROW_CHUNK_ROWS * max(p->maskRight - p->maskLeft, 0) : 0;
  /* With every row visited, chunk k also copies the k-th share of the frame's bytes: the
   * rows just decoded, for layouts that keep rows in order. */
  const int chunkCount = (p->height + ROW_CHUNK_ROWS - 1) / ROW_CHUNK_ROWS;
  const int shareBytes = ((p->frameBytes + chunkCount - 1) / chunkCount + 15) & ~15;
  int squarePixels = 0;
  for (;;) {
    if (squarePixels + chunkSquarePixels > ROW_OWNER_SQUARE_PIXELS) {
      break; /* the planner made room for the rest in the other owners */
    }
    const int chunk = atomic_inc(nextChunk);
    const int rowStart = firstRow + chunk * ROW_CHUNK_ROWS;
    if (rowStart >= endRow) {
      break;
    }
    if (pixelOutputs) {
      copyFrameBytes(frame, snapshot, min(chunk * shareBytes, p->frameBytes),
                     min((chunk + 1) * shareBytes, p->frameBytes));
    }
    squarePixels += chunkSquarePixels;
    const int rowEnd = min(rowStart + ROW_CHUNK_ROWS, endRow);
    if (squares && !squaresStarted && rowStart < p->maskBottom && rowEnd > p->maskTop) {
      clearSquarePlanes(&planes); /* an owner that adds nothing leaves its planes alone */
      squaresStarted = true;
    }
    for (int y = rowStart; y < rowEnd; ++y) {
      /* The chunk's next rows are asked for ahead (measured: the hardware's own
       * prefetching alone leaves the loads waiting). */
      prefetchRowSpan(frame, p, min(y + ROW_PREFETCH_ROWS, rowEnd - 1), scanStart, scanEnd);
      const bool rowInMask = squares && y >= p->maskTop && y < p->maskBottom;
      if (!pixelOutputs && !rowInMask) {
        continue;
      }
      for (int x = scanStart & ~7; x < scanEnd; x += 8) {
        const Samples8 s = signalGroup(frame, p, lut, x, y);
        if (pixelOutputs) {
          writePixelOutputs(&s, x, y, 0, min(8, p->width - x), p, stopLumas, stopColors, picture,
                            falseColor, lumaPlane, signalPlane);
        }
        if (rowInMask) {
          const int first = clamp(p->maskLeft - x, 0, 8);
          const int end = clamp(p->maskRight - x, 0, 8);
          if (first < end) {
            addSquareGroup(&s, p, first, end, &planes);
          }
        }
      }
    }
  }
  if (squares) {
    markSquarePlanes(owner, squarePlanes, squaresStarted);
  }
}

__kernel void renderRows(FrameParams argument, NRV_ROW_PASS_ARGUMENTS) {
  const FrameParams params = argument; /* private: the compiler keeps it in registers */
  renderRowOwner(get_global_id(0), &params, frame, lut, stopLumas, stopColors, picture, falseColor,
                 lumaPlane, signalPlane, squarePlanes, nextChunk, snapshot);
}
