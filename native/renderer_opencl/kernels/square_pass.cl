/* The square scopes: vectorscope, CIE 1931 chromaticity and double diamond, 256 x 256.
 *
 * Each row-pass owner (row_pass.cl) has its own set of 256 x 256 histogram planes and adds
 * the masked pixels of the rows it takes with plain additions, no atomics. An owner clears
 * its planes only once it has pixels to add, and marks them taken; colorSquareScopes then
 * adds the taken owners' planes and paints. */

#define SQUARE_BINS (NRV_SQUARE_SIZE * NRV_SQUARE_SIZE)
/* A scope whose samples spread evenly over this many bins shows them at full brightness. */
#define SQUARE_REFERENCE_SPREAD 4096.0f
/* 256 pixels span 0.9 chromaticity units on both axes. */
#define CHROMA_SCALE (256.0f / 0.9f)
/* The word of an owner's planes (in the diamond plane's spare words) that says whether the
 * owner took a chunk this frame. */
#define SQUARE_TAKEN_WORD (NRV_SQ_PLANES * NRV_SQ_PLANE_WORDS - 1)

/* Where plane `plane` of owner `owner` starts, in words. */
NRV_INLINE size_t planeStart(int owner, int plane) {
  return ((size_t)owner * NRV_SQ_PLANES + plane) * NRV_SQ_PLANE_WORDS;
}

/* Bins of the pixels' xy chromaticity, or -1 for black.
 *
 * xy are ratios of X, Y and Z, so every channel may be scaled by the same factor: each is
 * taken relative to the pixel's brightest one, which leaves the linear values in 0..1 where
 * a plain polynomial is close enough (ratioPower24). Only the test for black needs the
 * absolute luminance, and only for dark pixels: from a peak of 1/8 up (2^-7.2 in linear
 * light) even pure blue is brighter than the threshold. The matrices have no negative
 * entries, so every pixel lies inside its primaries' triangle, well inside 0..0.9 on both
 * axes: no point falls off the diagram, and the clamp only guards the planes. */
NRV_INLINE int8 chromaBins(const Samples8* s, const FrameParams* p) {
  const float* m = p->rgbToXyz;
  /* in codes: the ratios do not need the scale */
  const float8 r = clamp(s->r, 0.0f, 255.0f);
  const float8 g = clamp(s->g, 0.0f, 255.0f);
  const float8 b = clamp(s->b, 0.0f, 255.0f);
  const float8 peak = max(max(r, g), b);
  const float8 toRatio = 1.0f / max(peak, 1e-3f);
  const float8 linearR = ratioPower24(r * toRatio);
  const float8 linearG = ratioPower24(g * toRatio);
  const float8 linearB = ratioPower24(b * toRatio);
  const float8 bigX = m[0] * linearR + m[1] * linearG + m[2] * linearB;
  const float8 bigY = m[3] * linearR + m[4] * linearG + m[5] * linearB;
  /* X + Y + Z from the matrix's column sums */
  const float8 sum = (m[0] + m[3] + m[6]) * linearR + (m[1] + m[4] + m[7]) * linearG +
                     (m[2] + m[5] + m[8]) * linearB;
  const float8 toBins = CHROMA_SCALE / max(sum, 1e-12f);
  const int8 column = min(convert_int8(bigX * toBins), 255);
  const int8 row = 255 - min(convert_int8(bigY * toBins), 255);
  /* luminance bigY (peak / 255)^2.4 below 1e-4, with (peak / 255)^2.4 = 2^-7.2 (8 peak / 255)^2.4
   */
  const int8 black = bigY * ratioPower24(min(peak * (8.0f / 255.0f), 1.0f)) < 1e-4f * 147.0333963f;
  return select(row * NRV_SQUARE_SIZE + column, (int8)(-1), black);
}

NRV_INLINE int8 squareBins(float8 column, float8 row) {
  return codesOf(row) * NRV_SQUARE_SIZE + codesOf(column);
}

/* Lanes without a bin (-1) add to a spare word of their own past the plane's bins. */
NRV_INLINE uint8 laneTargets(int8 bin, int spare) {
  const int8 lane = (int8)(0, 1, 2, 3, 4, 5, 6, 7);
  return as_uint8(select((int8)(SQUARE_BINS + spare) + lane, bin, bin >= 0));
}

/* One addition a lane and plane, written out lane by lane and without branches that depend
 * on the picture: neighbouring pixels mostly share a bin, and an addition to a bin waits for
 * the one before it, but the additions to the other planes and lanes overlap with it. (A
 * search for runs of equal bins, added once, cost more than it saved, even for one plane.)
 * In a whole group every lane has its bin; in a cut one the lanes without (-1) add to spare
 * words. */
NRV_INLINE void addGroup(__global ulong* vector, __global uint* chroma, __global uint* diamond,
                         int8 vectorBin, int8 luma, bool whole, int8 chromaBin, int8 upperBin,
                         int8 lowerBin) {
  if (vector != 0) {
    const long8 add = (convert_long8(luma) << 24) | 1l;
    const uint8 at = whole ? as_uint8(vectorBin) : laneTargets(vectorBin, 0);
#define NRV_ADD_VECTOR_LANE(n) vector[at.s##n] += add.s##n;
    // clang-format off
        NRV_ADD_VECTOR_LANE(0) NRV_ADD_VECTOR_LANE(1) NRV_ADD_VECTOR_LANE(2) NRV_ADD_VECTOR_LANE(3)
        NRV_ADD_VECTOR_LANE(4) NRV_ADD_VECTOR_LANE(5) NRV_ADD_VECTOR_LANE(6) NRV_ADD_VECTOR_LANE(7)
    // clang-format on
#undef NRV_ADD_VECTOR_LANE
  }
  const uint8 chromaAt = laneTargets(chromaBin, 0);
  const uint8 upperAt = whole ? as_uint8(upperBin) : laneTargets(upperBin, 0);
  const uint8 lowerAt = whole ? as_uint8(lowerBin) : laneTargets(lowerBin, 8);
#define NRV_ADD_LANE(n)         \
  if (chroma != 0) {            \
    chroma[chromaAt.s##n] += 1; \
  }                             \
  if (diamond != 0) {           \
    diamond[upperAt.s##n] += 1; \
    diamond[lowerAt.s##n] += 1; \
  }
  // clang-format off
    NRV_ADD_LANE(0) NRV_ADD_LANE(1) NRV_ADD_LANE(2) NRV_ADD_LANE(3)
    NRV_ADD_LANE(4) NRV_ADD_LANE(5) NRV_ADD_LANE(6) NRV_ADD_LANE(7)
  // clang-format on
#undef NRV_ADD_LANE
}

/* The vectorscope for a whole group of four pixel pairs that share their chroma (4:2:2 and
 * 4:2:0 frames while no LUT recomputes it): one bin and one addition a pair, worked out on
 * the pairs' lanes only. */
NRV_INLINE void addVectorPairs(__global ulong* vector, const Samples8* s) {
  const int4 cb = convert_int4(clamp(s->cb.even + 0.5f, 0.0f, 255.0f));
  const int4 crRow = convert_int4(clamp(255.5f - s->cr.even, 0.0f, 255.0f));
  const uint4 at = as_uint4(crRow * NRV_SQUARE_SIZE + cb);
  const int8 luma = codesOf(s->y);
  const long4 add = (convert_long4(luma.even + luma.odd) << 24) | 2l;
  vector[at.s0] += add.s0;
  vector[at.s1] += add.s1;
  vector[at.s2] += add.s2;
  vector[at.s3] += add.s3;
}

/* An owner's planes, null where the scope is not wanted. */
typedef struct SquarePlanes {
  __global ulong* vector;
  __global uint* chroma;
  __global uint* diamond;
} SquarePlanes;

/* The planes of row-pass owner `owner`; nothing is cleared yet. */
NRV_INLINE SquarePlanes ownerSquarePlanes(int owner, const FrameParams* p, __global uint* planes) {
  SquarePlanes owned;
  owned.vector = (p->outputs & NRV_OUT_VECTORSCOPE)
                     ? (__global ulong*)(planes + planeStart(owner, NRV_SQ_VECTOR))
                     : 0;
  owned.chroma = (p->outputs & NRV_OUT_CHROMA) ? planes + planeStart(owner, NRV_SQ_CHROMA) : 0;
  owned.diamond = (p->outputs & NRV_OUT_DIAMOND) ? planes + planeStart(owner, NRV_SQ_DIAMOND) : 0;
  return owned;
}

/* Clears the wanted planes before an owner's first addition. */
NRV_INLINE void clearSquarePlanes(const SquarePlanes* owned) {
  if (owned->vector != 0) {
    zeroHistograms((__global uint*)owned->vector, 2 * SQUARE_BINS);
  }
  if (owned->chroma != 0) {
    zeroHistograms(owned->chroma, SQUARE_BINS);
  }
  if (owned->diamond != 0) {
    zeroHistograms(owned->diamond, SQUARE_BINS);
  }
}

/* Says whether owner `owner` added anything this frame, for the colouring. */
NRV_INLINE void markSquarePlanes(int owner, __global uint* planes, bool taken) {
  planes[planeStart(owner, 0) + SQUARE_TAKEN_WORD] = taken;
}

/* Whether owner `owner` added anything this frame: the colouring skips the planes of the
 * others, which hold an earlier frame's counts. */
NRV_INLINE bool ownerAdded(__global const uint* planes, int owner) {
  return planes[planeStart(owner, 0) + SQUARE_TAKEN_WORD] != 0;
}

/* Adds the lanes first..end-1 of a group to the planes that are not null; the others take
 * bin -1, which counts nothing. Called with constant lanes for whole groups, so their
 * tests fold away. */
NRV_INLINE void addSquareLanes(const Samples8* s, const FrameParams* p, int first, int end,
                               const SquarePlanes* planes) {
  const int8 lane = (int8)(0, 1, 2, 3, 4, 5, 6, 7);
  const bool whole = first == 0 && end == 8;
  const int8 outside = (lane < (int8)(first)) | (lane >= (int8)(end));
  __global ulong* vector = planes->vector;
  int8 vectorBin = (int8)(-1);
  int8 luma = (int8)(0);
  int8 chromaBin = (int8)(-1);
  int8 upperBin = (int8)(-1);
  int8 lowerBin = (int8)(-1);
  if (vector != 0 && whole && layoutIsYcc(p->layout) && p->lutSize < 2) {
    addVectorPairs(vector, s);
    vector = 0;
  }
  if (vector != 0) {
    /* An owner adds under 2^24 pixels: counts stay in 24 bits, luma sums in 40. */
    vectorBin = select(squareBins(s->cb, 255.0f - s->cr), (int8)(-1), outside);
    luma = codesOf(s->y);
  }
  if (planes->chroma != 0) {
    chromaBin = select(chromaBins(s, p), (int8)(-1), outside);
  }
  if (planes->diamond != 0) {
    const float8 r = clamp(s->r, 0.0f, 255.0f);
    const float8 g = clamp(s->g, 0.0f, 255.0f);
    const float8 b = clamp(s->b, 0.0f, 255.0f);
    upperBin =
        select(squareBins(128.0f + (b - g) * 0.5f, 128.0f - (b + g) * 0.25f), (int8)(-1), outside);
    lowerBin =
        select(squareBins(128.0f + (r - g) * 0.5f, 128.0f + (r + g) * 0.25f), (int8)(-1), outside);
  }
  addGroup(vector, planes->chroma, planes->diamond, vectorBin, luma, whole, chromaBin, upperBin,
           lowerBin);
}

NRV_INLINE void addSquareGroup(const Samples8* s, const FrameParams* p, int first, int end,
                               const SquarePlanes* planes) {
  if (first == 0 && end == 8) {
    addSquareLanes(s, p, 0, 8, planes);
  } else {
    addSquareLanes(s, p, first, end, planes);
  }
}

/* Eight bins of one plane, added over the bands in floating point: luma sums of a large
 * frame outgrow 32 bits. */
NRV_INLINE float8 bandSums(__global const uint* planes, int bands, int plane, int bin) {
  float8 sum = (float8)(0.0f);
  for (int band = 0; band < bands; ++band) {
    if (ownerAdded(planes, band)) {
      sum += convert_float8(vload8(0, planes + planeStart(band, plane) + bin));
    }
  }
  return sum;
}

/* The colour chromaticity bins show: their own xy at full brightness. */
NRV_INLINE void chromaColors(int column, int row, const FrameParams* p, float8* red, float8* green,
                             float8* blue) {
  const float* m = p->xyzToRgb;
  const float8 x =
      (convert_float8((int8)(column) + (int8)(0, 1, 2, 3, 4, 5, 6, 7)) + 0.5f) / CHROMA_SCALE;
  const float y = ((float)(255 - row) + 0.5f) / CHROMA_SCALE;
  const float8 bigX = x / y;
  const float8 bigZ = (1.0f - x - y) / y;
  *red = m[0] * bigX + m[1] + m[2] * bigZ;
  *green = m[3] * bigX + m[4] + m[5] * bigZ;
  *blue = m[6] * bigX + m[7] + m[8] * bigZ;
  fullBrightness(red, green, blue);
  /* back to R'G'B' for display: x^(1 / 2.4) */
  *red = fastExp2(fastLog2(*red) * (1.0f / 2.4f));
  *green = fastExp2(fastLog2(*green) * (1.0f / 2.4f));
  *blue = fastExp2(fastLog2(*blue) * (1.0f / 2.4f));
}

/* Work-item (group, row, n) paints bins 8 * group .. 8 * group + 7 of a row of the n-th
 * wanted square scope: all of them in one launch. */
__kernel void colorSquareScopes(FrameParams argument, __global const uint* planes,
                                __global uchar* vectorImage, __global uchar* chromaImage,
                                __global uchar* diamondImage) {
  const FrameParams params = argument;
  const FrameParams* p = &params;
  const int column = get_global_id(0) * 8;
  const int row = get_global_id(1);
  if (column >= NRV_SQUARE_SIZE || row >= NRV_SQUARE_SIZE) {
    return;
  }
  const int kinds[3] = {NRV_OUT_VECTORSCOPE, NRV_OUT_CHROMA, NRV_OUT_DIAMOND};
  __global uchar* const images[3] = {vectorImage, chromaImage, diamondImage};
  const int wanted = nthWanted(p->outputs, kinds, 3, get_global_id(2));
  if (wanted < 0) {
    return;
  }
  const int kind = kinds[wanted];
  __global uchar* image = images[wanted];
  const int bin = row * NRV_SQUARE_SIZE + column;
  const int bands = p->rowOwners;
  const float area =
      (float)(max(p->maskRight - p->maskLeft, 0) * max(p->maskBottom - p->maskTop, 0));
  const float reference = area / SQUARE_REFERENCE_SPREAD;
  float8 red;
  float8 green;
  float8 blue;
  float8 brightness;
  /* Most bins of a scope are empty: they are written transparent without their colour. */
  const uint8 empty = (uint8)(0);
  if (kind == NRV_OUT_VECTORSCOPE) {
    float8 count = (float8)(0.0f);
    float8 luma = (float8)(0.0f);
    for (int band = 0; band < bands; ++band) {
      if (!ownerAdded(planes, band)) {
        continue;
      }
      const ulong8 bins =
          vload8(0, (__global const ulong*)(planes + planeStart(band, NRV_SQ_VECTOR)) + bin);
      count += convert_float8(bins & 0xffffffu);
      luma += convert_float8(bins >> 24);
    }
    if (all(count == 0.0f)) {
      storeWords8(image + bin * 4, empty);
      return;
    }
    /* The bins' pixels' average colour: their mean luma with the bin's chroma. */
    Samples8 mean;
    mean.y = luma / max(count, 1.0f);
    mean.cb = convert_float8((int8)(column) + (int8)(0, 1, 2, 3, 4, 5, 6, 7));
    mean.cr = (float8)((float)(255 - row));
    rgbFromYcc(&mean, p);
    red = mean.r;
    green = mean.g;
    blue = mean.b;
    fullBrightness(&red, &green, &blue);
    brightness = traceBrightness(count, reference);
  } else {
    const float8 count =
        bandSums(planes, bands, kind == NRV_OUT_CHROMA ? NRV_SQ_CHROMA : NRV_SQ_DIAMOND, bin);
    if (all(count == 0.0f)) {
      storeWords8(image + bin * 4, empty);
      return;
    }
    if (kind == NRV_OUT_CHROMA) {
      chromaColors(column, row, p, &red, &green, &blue);
    } else {
      red = green = blue = (float8)(1.0f);
    }
    brightness = traceBrightness(count, reference);
  }
  const uint8 words = traceWords(red * brightness, green * brightness, blue * brightness);
  storeWords8(image + bin * 4, words);
}
