/* Frame decoding, eight display pixels of a row at a time.
 *
 * Samples8 holds, per lane: R'G'B' full range in 8-bit units (0..255; YCbCr sources may go
 * beyond), Y'CbCr studio codes in 8-bit units (Y 16..235, C 16..240, kept as read) and
 * alpha 0..255. Coordinates are display coordinates: the bottom-up layout is flipped here.
 * Every read stays inside p->frameBytes, also for odd sizes whose last chroma is cut short.
 *
 * Whole groups load with vector loads; groups at the right edge and odd chroma go pixel by
 * pixel through rawPixel. The colour maths then runs
 * on all eight lanes at once: CPU devices run a work-item's code as written, so this is
 * where they get their vector units. */

/* Helpers of the per-pixel paths are always inlined: left to itself the device compiler
 * keeps the bigger ones (the group decoder, the histogram adders) as calls, and a call
 * passes a group's 224 bytes of samples through memory. */
#define NRV_INLINE static inline __attribute__((always_inline))

/* Vector types aligned like bytes: a store or load through them is one unaligned vector
 * move, where vstoreN and vloadN on byte pointers may be split into byte moves by the
 * device compiler. The caller's images promise no alignment. */
typedef uint8 __attribute__((aligned(1))) nrv_bytes_uint8;
typedef uint4 __attribute__((aligned(1))) nrv_bytes_uint4;
typedef uint __attribute__((aligned(1))) nrv_bytes_uint;
typedef ushort8 __attribute__((aligned(1))) nrv_bytes_ushort8;

NRV_INLINE void storeWords8(__global uchar* bytes, uint8 words) {
  *(__global nrv_bytes_uint8*)bytes = words;
}
NRV_INLINE void storeWords4(__global uchar* bytes, uint4 words) {
  *(__global nrv_bytes_uint4*)bytes = words;
}
NRV_INLINE void storeWord(__global uchar* bytes, uint word) {
  *(__global nrv_bytes_uint*)bytes = word;
}
NRV_INLINE uint4 loadWords4(__global const uchar* bytes) {
  return *(__global const nrv_bytes_uint4*)bytes;
}
NRV_INLINE uint8 loadWords8(__global const uchar* bytes) {
  return *(__global const nrv_bytes_uint8*)bytes;
}

typedef struct Samples8 {
  float8 r, g, b;
  float8 y, cb, cr;
  float8 alpha;
} Samples8;

#define NEUTRAL_CHROMA 128.0f

NRV_INLINE bool layoutIsYcc(int layout) {
  return layout >= NRV_LAYOUT_UYVY && layout <= NRV_LAYOUT_V210;
}

/* Layouts whose samples are bytes: decoded, their native channels (Y'CbCr or R'G'B') are
 * whole codes 0..255. */
NRV_INLINE bool layoutHoldsBytes(int layout) {
  return layout >= NRV_LAYOUT_RGBA && layout <= NRV_LAYOUT_NV12;
}

NRV_INLINE void yccFromRgb(Samples8* s, const FrameParams* p) {
  const float8 luma = p->lumaRed * s->r + p->lumaGreen * s->g + p->lumaBlue * s->b;
  s->y = 16.0f + (219.0f / 255.0f) * luma;
  s->cb = 128.0f + (s->b - luma) * p->cbPerBlueDifference;
  s->cr = 128.0f + (s->r - luma) * p->crPerRedDifference;
}

NRV_INLINE void rgbFromYcc(Samples8* s, const FrameParams* p) {
  const float8 luma = (s->y - 16.0f) * (255.0f / 219.0f);
  s->b = luma + (s->cb - 128.0f) * p->blueDifferencePerCb;
  s->r = luma + (s->cr - 128.0f) * p->redDifferencePerCr;
  s->g = (luma - p->lumaRed * s->r - p->lumaBlue * s->b) * p->greenPerLuma;
}

/* ---- One pixel at a time: (R, G, B, A) or (Y, Cb, Cr, A) as the layout stores it ---- */

NRV_INLINE float byteAt(__global const uchar* frame, int offset) { return (float)frame[offset]; }

/* 4:2:2 packed in pairs of pixels (4 bytes). `yFirst` is 0 for U Y0 V Y1 and 1 for
 * Y0 U Y1 V. With an odd width the last pair holds one pixel and no V: that pixel takes
 * the chroma of its left neighbour's pair. */
NRV_INLINE float4 rawPacked422(__global const uchar* frame, const FrameParams* p, int x, int y,
                               int yFirst) {
  const int rowStart = y * p->width * 2;
  const float luma = byteAt(frame, rowStart + x * 2 + (yFirst ? 0 : 1));
  int chromaPair = x >> 1;
  if (chromaPair * 2 + 1 >= p->width) {
    chromaPair -= 1; /* cut pair: no V of its own */
  }
  if (chromaPair < 0) {
    return (float4)(luma, NEUTRAL_CHROMA, NEUTRAL_CHROMA, 255.0f);
  }
  const int pairStart = rowStart + chromaPair * 4;
  return (float4)(luma, byteAt(frame, pairStart + (yFirst ? 1 : 0)),
                  byteAt(frame, pairStart + (yFirst ? 3 : 2)), 255.0f);
}

/* NV12 chroma row of pixel row y for the pairs up to `lastPair`, or -1 when no whole pair
 * is left: sizes that are odd in either direction cut the last pair or chroma row short,
 * and such pixels reuse the pair to their left and the last chroma row that is whole. */
NRV_INLINE int nv12ChromaRow(const FrameParams* p, int y, int lastPair) {
  const int spare = p->frameBytes - p->width * p->height - lastPair * 2 - 2;
  return spare < 0 ? -1 : min(y >> 1, spare / p->width);
}

NRV_INLINE float4 rawNv12(__global const uchar* frame, const FrameParams* p, int x, int y) {
  const float luma = byteAt(frame, y * p->width + x);
  const int pairsPerRow = p->width >> 1;
  const int pair = min(x >> 1, pairsPerRow - 1);
  const int row = pairsPerRow > 0 ? nv12ChromaRow(p, y, pair) : -1;
  if (row < 0) {
    return (float4)(luma, NEUTRAL_CHROMA, NEUTRAL_CHROMA, 255.0f);
  }
  const int offset = p->width * p->height + row * p->width + pair * 2;
  return (float4)(luma, byteAt(frame, offset), byteAt(frame, offset + 1), 255.0f);
}

NRV_INLINE uint wordAt(__global const uchar* block, int word) {
  __global const uchar* w = block + word * 4;
  return (uint)w[0] | ((uint)w[1] << 8) | ((uint)w[2] << 16) | ((uint)w[3] << 24);
}

/* v210: rows of 128-byte groups; each 16-byte block holds 6 pixels in four little-endian
 * words of three 10-bit values: Cb0 Y0 Cr0 | Y1 Cb2 Y2 | Cr2 Y3 Cb4 | Y4 Cr4 Y5. */
NRV_INLINE int v210RowBytes(const FrameParams* p) { return ((p->width + 47) / 48) * 128; }

NRV_INLINE float4 rawV210(__global const uchar* frame, const FrameParams* p, int x, int y) {
  __global const uchar* block = frame + y * v210RowBytes(p) + (x / 6) * 16;
  const uint w0 = wordAt(block, 0);
  const uint w1 = wordAt(block, 1);
  const uint w2 = wordAt(block, 2);
  const uint w3 = wordAt(block, 3);
  uint luma;
  uint cb;
  uint cr;
  switch (x % 6) {
    case 0:
      luma = w0 >> 10;
      break;
    case 1:
      luma = w1;
      break;
    case 2:
      luma = w1 >> 20;
      break;
    case 3:
      luma = w2 >> 10;
      break;
    case 4:
      luma = w3;
      break;
    default:
      luma = w3 >> 20;
      break;
  }
  switch ((x % 6) >> 1) {
    case 0:
      cb = w0;
      cr = w0 >> 20;
      break;
    case 1:
      cb = w1 >> 10;
      cr = w2;
      break;
    default:
      cb = w2 >> 20;
      cr = w3 >> 10;
      break;
  }
  return (float4)((float)(luma & 0x3ffu) * 0.25f, (float)(cb & 0x3ffu) * 0.25f,
                  (float)(cr & 0x3ffu) * 0.25f, 255.0f);
}

/* The internal signal plane: R'G'B' at 10 bits a channel in one 32-bit word. */
NRV_INLINE float3 unpackSignal10(uint word) {
  return (float3)((float)(word & 0x3ffu), (float)((word >> 10) & 0x3ffu),
                  (float)((word >> 20) & 0x3ffu)) *
         (255.0f / 1023.0f);
}

NRV_INLINE float4 rawPixel(__global const uchar* frame, const FrameParams* p, int x, int y) {
  const int pixel = y * p->width + x;
  switch (p->layout) {
    case NRV_LAYOUT_RGBA:
      return convert_float4(vload4(pixel, frame));
    case NRV_LAYOUT_BGRA:
      return convert_float4(vload4(pixel, frame).zyxw);
    case NRV_LAYOUT_ARGB:
      return convert_float4(vload4(pixel, frame).yzwx);
    case NRV_LAYOUT_BGRX:
      return (float4)(convert_float3(vload4(pixel, frame).zyx), 255.0f);
    case NRV_LAYOUT_BGR_INVERSE_Y:
      return (float4)(convert_float3(vload3((p->height - 1 - y) * p->width + x, frame).zyx),
                      255.0f);
    case NRV_LAYOUT_RGB:
      return (float4)(convert_float3(vload3(pixel, frame)), 255.0f);
    case NRV_LAYOUT_UYVY:
      return rawPacked422(frame, p, x, y, 0);
    case NRV_LAYOUT_YUYV:
      return rawPacked422(frame, p, x, y, 1);
    case NRV_LAYOUT_NV12:
      return rawNv12(frame, p, x, y);
    case NRV_LAYOUT_V210:
      return rawV210(frame, p, x, y);
    default:
      return (float4)(unpackSignal10(((__global const uint*)frame)[pixel]), 255.0f);
  }
}

/* ---- Eight at a time ---- */

/* 10-bit value `field` (0..23) of eight consecutive v210 words: three a word, low bits
 * first. */
NRV_INLINE float8 v210Fields(uint8 words, int8 field) {
  const uint8 word = shuffle(words, convert_uint8(field / 3));
  return convert_float8((word >> convert_uint8((field % 3) * 10)) & 0x3ffu) * 0.25f;
}

/* A group that starts `offset` (0, 2 or 4) pixels into its block. Counting 10-bit fields
 * from that block, pixel q's Y is field 2q + 1 and its pair's Cb and Cr are fields
 * 2 (q & ~1) and 2 (q & ~1) + 2. Called with a constant offset, so the field arithmetic
 * folds into fixed shuffles and shifts. */
NRV_INLINE void v210Group(uint8 words, int offset, float8* y, float8* cb, float8* cr) {
  const int8 q = (int8)(offset) + (int8)(0, 1, 2, 3, 4, 5, 6, 7);
  *y = v210Fields(words, 2 * q + 1);
  *cb = v210Fields(words, 2 * (q & ~1));
  *cr = v210Fields(words, 2 * (q & ~1) + 2);
}

/* Whole groups of the common layouts, read with vector loads. `x` is a multiple of 8 and
 * the group lies inside the row. Returns false when the layout has no such path. */
NRV_INLINE bool loadGroup(__global const uchar* frame, const FrameParams* p, int x, int y,
                          float8* c0, float8* c1, float8* c2, float8* alpha) {
  const int pixel = y * p->width + x;
  *alpha = (float8)(255.0f);
  switch (p->layout) {
    case NRV_LAYOUT_UYVY:
    case NRV_LAYOUT_YUYV: {
      /* Whole pairs only: with an odd width the cut last pair lies past x + 7. */
      const uchar16 v = as_uchar16(loadWords4(frame + pixel * 2));
      if (p->layout == NRV_LAYOUT_UYVY) {
        *c0 = convert_float8(v.s13579bdf);
        *c1 = convert_float8(v.s004488cc);
        *c2 = convert_float8(v.s2266aaee);
      } else {
        *c0 = convert_float8(v.s02468ace);
        *c1 = convert_float8(v.s115599dd);
        *c2 = convert_float8(v.s3377bbff);
      }
      return true;
    }
    case NRV_LAYOUT_NV12: {
      const int lastPair = (x >> 1) + 3;
      if (lastPair > (p->width >> 1) - 1) {
        return false;
      }
      const int row = nv12ChromaRow(p, y, lastPair);
      if (row < 0 || row != nv12ChromaRow(p, y, x >> 1)) {
        return false; /* the cut chroma row ends inside this group */
      }
      *c0 = convert_float8(vload8(0, frame + pixel));
      const uchar8 chroma = vload8(0, frame + p->width * p->height + row * p->width + x);
      *c1 = convert_float8(chroma.s00224466);
      *c2 = convert_float8(chroma.s11335577);
      return true;
    }
    case NRV_LAYOUT_RGBA:
    case NRV_LAYOUT_BGRA:
    case NRV_LAYOUT_ARGB:
    case NRV_LAYOUT_BGRX: {
      const uchar16 lo = as_uchar16(loadWords4(frame + pixel * 4));
      const uchar16 hi = as_uchar16(loadWords4(frame + pixel * 4 + 16));
      const float8 b0 = convert_float8((uchar8)(lo.s048c, hi.s048c));
      const float8 b1 = convert_float8((uchar8)(lo.s159d, hi.s159d));
      const float8 b2 = convert_float8((uchar8)(lo.s26ae, hi.s26ae));
      const float8 b3 = convert_float8((uchar8)(lo.s37bf, hi.s37bf));
      switch (p->layout) {
        case NRV_LAYOUT_RGBA:
          *c0 = b0;
          *c1 = b1;
          *c2 = b2;
          *alpha = b3;
          break;
        case NRV_LAYOUT_BGRA:
          *c0 = b2;
          *c1 = b1;
          *c2 = b0;
          *alpha = b3;
          break;
        case NRV_LAYOUT_ARGB:
          *c0 = b1;
          *c1 = b2;
          *c2 = b3;
          *alpha = b0;
          break;
        default:
          *c0 = b2;
          *c1 = b1;
          *c2 = b0;
          break;
      }
      return true;
    }
    case NRV_LAYOUT_RGB:
    case NRV_LAYOUT_BGR_INVERSE_Y: {
      const int row = p->layout == NRV_LAYOUT_RGB ? y : p->height - 1 - y;
      __global const uchar* start = frame + (row * p->width + x) * 3;
      const uchar16 lo = as_uchar16(loadWords4(start));
      const uchar8 hi = vload8(0, start + 16);
      const float8 first = convert_float8((uchar8)(lo.s0369, lo.scf, hi.s25));
      const float8 second = convert_float8((uchar8)(lo.s147a, lo.sd, hi.s036));
      const float8 third = convert_float8((uchar8)(lo.s258b, lo.se, hi.s147));
      *c0 = p->layout == NRV_LAYOUT_RGB ? first : third;
      *c1 = second;
      *c2 = p->layout == NRV_LAYOUT_RGB ? third : first;
      return true;
    }
    case NRV_LAYOUT_V210: {
      /* A group starts 0, 2 or 4 pixels into its block and ends inside the next one. */
      const int block = x / 6;
      __global const uchar* start = frame + y * v210RowBytes(p) + block * 16;
      const uint8 words = (uint8)(loadWords4(start), loadWords4(start + 16));
      switch (x - block * 6) {
        case 0:
          v210Group(words, 0, c0, c1, c2);
          break;
        case 2:
          v210Group(words, 2, c0, c1, c2);
          break;
        default:
          v210Group(words, 4, c0, c1, c2);
          break;
      }
      return true;
    }
    case NRV_LAYOUT_SIGNAL10: {
      const uint8 w = *(__global const nrv_bytes_uint8*)(frame + pixel * 4);
      const float scale = 255.0f / 1023.0f;
      /* 10-bit codes: the signed conversion is exact, and one instruction */
      *c0 = convert_float8(as_int8(w & 0x3ffu)) * scale;
      *c1 = convert_float8(as_int8((w >> 10) & 0x3ffu)) * scale;
      *c2 = convert_float8(as_int8((w >> 20) & 0x3ffu)) * scale;
      return true;
    }
    default:
      return false;
  }
}

/* The eight pixels x .. x + 7 of row y (x a multiple of 8). Lanes past the right edge
 * repeat the last pixel; callers ignore them. */
NRV_INLINE Samples8 decodeGroup(__global const uchar* frame, const FrameParams* p, int x, int y) {
  float8 c0;
  float8 c1;
  float8 c2;
  float8 alpha;
  if (x + 8 > p->width || !loadGroup(frame, p, x, y, &c0, &c1, &c2, &alpha)) {
    float raw[4][8];
    for (int lane = 0; lane < 8; ++lane) {
      const float4 v = rawPixel(frame, p, min(x + lane, p->width - 1), y);
      raw[0][lane] = v.x;
      raw[1][lane] = v.y;
      raw[2][lane] = v.z;
      raw[3][lane] = v.w;
    }
    c0 = vload8(0, raw[0]);
    c1 = vload8(0, raw[1]);
    c2 = vload8(0, raw[2]);
    alpha = vload8(0, raw[3]);
  }
  Samples8 s;
  s.alpha = alpha;
  if (layoutIsYcc(p->layout)) {
    s.y = c0;
    s.cb = c1;
    s.cr = c2;
    rgbFromYcc(&s, p);
  } else {
    s.r = c0;
    s.g = c1;
    s.b = c2;
    yccFromRgb(&s, p);
  }
  return s;
}

/* ---- Prefetching ---- */

/* CPU devices (built with NRV_CPU_DEVICE) get the processor's prefetch: the hardware's own
 * prefetchers miss the waveform tiles' short strips a row apart. Elsewhere nothing. A
 * prefetch never faults, so addresses past the frame do no harm. */
#ifdef NRV_CPU_DEVICE
#define NRV_PREFETCH(address) __builtin_prefetch((address), 0, 3)
#else
#define NRV_PREFETCH(address)
#endif

/* Offset of pixel x of display row y in the layout's main plane. */
NRV_INLINE int layoutByteOffset(const FrameParams* p, int x, int y) {
  switch (p->layout) {
    case NRV_LAYOUT_BGR_INVERSE_Y:
      return ((p->height - 1 - y) * p->width + x) * 3;
    case NRV_LAYOUT_RGB:
      return (y * p->width + x) * 3;
    case NRV_LAYOUT_UYVY:
    case NRV_LAYOUT_YUYV:
      return (y * p->width + x) * 2;
    case NRV_LAYOUT_NV12:
      return y * p->width + x;
    case NRV_LAYOUT_V210:
      return y * v210RowBytes(p) + (x / 6) * 16;
    default:
      return (y * p->width + x) * 4;
  }
}

/* Asks for the bytes of pixels [start, end) of row y, and for NV12 their chroma. */
NRV_INLINE void prefetchRowSpan(__global const uchar* frame, const FrameParams* p, int y, int start,
                                int end) {
  if (start >= end) {
    return;
  }
  const int first = layoutByteOffset(p, start, y);
  const int last = layoutByteOffset(p, end - 1, y);
  for (int at = first & ~63; at <= last; at += 64) {
    NRV_PREFETCH(frame + at);
  }
  if (p->layout == NRV_LAYOUT_NV12) {
    const int chroma = p->width * p->height + (y >> 1) * p->width;
    for (int at = (chroma + start) & ~63; at <= chroma + end - 1; at += 64) {
      NRV_PREFETCH(frame + at);
    }
  }
}

/* One lane of a group as (R, G, B) / (Y, Cb, Cr) / alpha. */
NRV_INLINE float lane8(float8 v, int lane) {
  float values[8];
  vstore8(v, 0, values);
  return values[lane];
}
