// Captured frames: value equality over the bytes, and the single-frame answer they come from.

#include "input/frames/captured_frame.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace nrv::input {
namespace {

using namespace std::chrono_literals;

// A fixed instant, so checks on equality, hash and takenAt do not depend on when the test runs.
const std::chrono::system_clock::time_point kTakenAt{1'700'000'000s};

FrameBytes bytesOf(std::vector<std::uint8_t> bytes) {
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

// Builds the frame directly, without the layout check that capturedFrameFromRaw makes, so a
// one-byte picture such as {1} can be compared too. Size, format and time are the same in each
// frame made here; a difference comes only from the bytes and the thumbnail.
CapturedFrame frameWith(FrameBytes bytes, FrameBytes thumbnail = nullptr) {
  return CapturedFrame{
      2, 1, nrv_rocl_pixfmt_uyvy_422, kTakenAt, std::move(bytes), std::move(thumbnail)};
}

TEST(CapturedFrame, EqualsAnotherWithTheSameBytesHeldElsewhere) {
  const CapturedFrame a = frameWith(bytesOf({1, 2, 3, 4}));
  const CapturedFrame b = frameWith(bytesOf({1, 2, 3, 4}));
  EXPECT_EQ(a, b);
  // Equal frames must hash alike, or the set at the end of this test could keep both a and b.
  EXPECT_EQ(hashOf(a), hashOf(b));
  EXPECT_NE(a, frameWith(bytesOf({1, 2, 3, 5})));
  EXPECT_NE(a, frameWith(bytesOf({1, 2, 3, 4}), bytesOf({9})));
  // The two thumbnails are separate allocations, so this holds only if they too are compared by
  // content and not by pointer.
  EXPECT_EQ(frameWith(bytesOf({1}), bytesOf({9})), frameWith(bytesOf({1}), bytesOf({9})));

  CapturedFrame later = a;
  later.takenAt += 1ms;
  EXPECT_NE(a, later);
  // a and b fall together into one entry and later stays apart by its time, which leaves 2 of 3.
  const std::unordered_set<CapturedFrame> set{a, b, later};
  EXPECT_EQ(set.size(), 2u);
}

TEST(CapturedFrame, IsMadeFromAnAnswerWhoseBytesFillItsLayout) {
  // 2 x 2 pixels of 8-bit 4:2:2 take 8 bytes; a DeckLink answer may hold padded rows beyond.
  RawFrame raw{std::vector<std::uint8_t>(12, 7), 2, 2, nrv_rocl_pixfmt_uyvy_422};
  // Taken before the move: a moved vector hands over its buffer, so the same address afterwards
  // shows that nothing was copied.
  const std::uint8_t* bytes = raw.bytes.data();
  const std::optional<CapturedFrame> frame = capturedFrameFromRaw(std::move(raw), kTakenAt);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width, 2);
  EXPECT_EQ(frame->height, 2);
  EXPECT_EQ(frame->pixelFormat, nrv_rocl_pixfmt_uyvy_422);
  EXPECT_EQ(frame->takenAt, kTakenAt);
  ASSERT_NE(frame->bytes, nullptr);
  // The 4 bytes beyond the layout's 8 are kept; the answer is not trimmed.
  EXPECT_EQ(frame->bytes->size(), 12u);
  EXPECT_EQ(frame->bytes->data(), bytes) << "the answer's bytes are taken over, not copied again";
  EXPECT_EQ(frame->thumbnail, nullptr);
}

TEST(CapturedFrame, IsNotMadeFromAnAnswerTheRendererCouldNotRead) {
  struct Case {
    const char* why;
    RawFrame raw;
  };
  // Each row breaks one condition. The negative row needs a check of each side by itself: -2 x -2
  // multiplies to 4 pixels, or 8 bytes, which the 16 given would cover.
  const Case cases[] = {
      {"no renderer layout", {std::vector<std::uint8_t>(16), 2, 2, nrv_rocl_pixfmt_none}},
      {"fewer bytes than the layout",
       {std::vector<std::uint8_t>(7), 2, 2, nrv_rocl_pixfmt_uyvy_422}},
      {"a v210 row is 128 bytes for up to 48 pixels",
       {std::vector<std::uint8_t>(127), 1, 1, nrv_rocl_pixfmt_uyvy_10bit_422}},
      {"no pixels", {std::vector<std::uint8_t>(16), 0, 2, nrv_rocl_pixfmt_uyvy_422}},
      {"a negative size", {std::vector<std::uint8_t>(16), -2, -2, nrv_rocl_pixfmt_uyvy_422}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(capturedFrameFromRaw(c.raw, kTakenAt)) << c.why;
  }
}

}  // namespace
}  // namespace nrv::input
