/*
 * Builds the video, audio and metadata frames of a simulated sender from its configuration and a
 * point in the stream. Each maker fills a new buffer, writes the record that describes it and
 * returns the buffer. The record's data pointer does not own that memory, so the caller must keep
 * the buffer for as long as the record is in use. Positions and timecodes are computed from the
 * point's index, not from a running total. Periods are in nanoseconds, timecodes in 100 ns units.
 */
#include "frame_factory.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>

#include "pixel_layouts.h"
#include "test_pattern.h"

namespace nrv::sim {

namespace {

constexpr int64_t kUnitsPerSecond = 10'000'000;  // 100 ns units

// Buffers are not cleared: every byte is written by the caller.
std::unique_ptr<uint8_t[]> allocate(int64_t bytes) {
  return std::unique_ptr<uint8_t[]>(new uint8_t[static_cast<size_t>(bytes)]);
}

}  // namespace

int64_t wallClockNow100ns() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

// Rounded down to whole nanoseconds: 30000/1001 gives 33,366,666. The 64-bit constant comes first
// so that the product is not computed in 32 bits. The rate's numerator must not be zero.
int64_t videoFramePeriodNs(const SenderConfig& s) {
  return int64_t{1'000'000'000} * s.frameRateD / s.frameRateN;
}

// Divides by the sample rate, so it must not be called for a sender without audio, whose rate is
// 0.
int64_t audioFramePeriodNs(const SenderConfig& s) {
  return int64_t{1'000'000'000} * s.audioSamplesPerFrame / s.audioSampleRate;
}

int64_t metadataPeriodNs(const SenderConfig& s) {
  return int64_t{1'000'000} * s.metadataIntervalMs;
}

std::unique_ptr<uint8_t[]> makeVideoFrame(const SenderConfig& s, StreamPoint point,
                                          NDIlib_video_frame_v2_t& record) {
  const PixelLayout layout = pixelLayoutFor(s.fourCC);
  auto buffer = allocate(layout.frameBytes(s.width, s.height));
  writePatternFrame(s.fourCC, makeTestPattern(s.width, s.height, point.index), buffer.get());
  // The pattern is drawn with tight rows and then copied into a larger buffer with the padding
  // added, as writePatternFrame is given no stride.
  if (s.rowPaddingBytes > 0) {
    auto padded = allocate(layout.paddedFrameBytes(s.width, s.height, s.rowPaddingBytes));
    padFrameRows(layout, s.width, s.height, s.rowPaddingBytes, buffer.get(), padded.get());
    buffer = std::move(padded);
  }

  record = NDIlib_video_frame_v2_t{};
  // Announced sizes change only what the record says; the buffer and the stride below follow the
  // true size.
  record.xres = s.announcedWidth != 0 ? s.announcedWidth : s.width;
  record.yres = s.announcedHeight != 0 ? s.announcedHeight : s.height;
  record.fourCC = s.fourCC;
  record.frameRateN = s.frameRateN;
  record.frameRateD = s.frameRateD;
  record.pictureAspectRatio = s.announcedAspectRatio();
  // Multiplying the index before dividing keeps rounding from adding up: at 30000/1001, frame 1 is
  // 333,666 units after the origin and frame 3 exactly 1,001,000.
  record.timecode100ns =
      point.timecodeOrigin100ns + point.index * kUnitsPerSecond * s.frameRateD / s.frameRateN;
  record.data = buffer.get();
  record.lineStrideBytes =
      static_cast<int32_t>(layout.paddedLineStrideBytes(s.width, s.height, s.rowPaddingBytes));
  record.timestamp100ns = wallClockNow100ns();
  return buffer;
}

std::unique_ptr<uint8_t[]> makeAudioFrame(const SenderConfig& s, StreamPoint point,
                                          NDIlib_audio_frame_v2_t& record) {
  const int64_t samples = s.audioSamplesPerFrame;
  const int64_t floats = samples * s.audioChannels;
  auto buffer = allocate(floats * static_cast<int64_t>(sizeof(float)));
  auto* data = reinterpret_cast<float*>(buffer.get());
  // Counting samples from the start of the stream keeps the tone's phase continuous across frames:
  // with 1601 samples per frame, frame 2 starts at sample 3202.
  const int64_t firstSample = point.index * samples;
  const double step = 2.0 * std::numbers::pi * s.toneFrequencyHz / s.audioSampleRate;
  for (int64_t i = 0; i < samples; ++i) {
    const auto value =
        static_cast<float>(s.toneAmplitude * std::sin(step * static_cast<double>(firstSample + i)));
    for (int64_t c = 0; c < s.audioChannels; ++c) {
      // Every channel gets the same tone. Channels lie samples floats apart, which is the distance
      // channelStrideBytes announces.
      data[c * samples + i] = value;
    }
  }

  record = NDIlib_audio_frame_v2_t{};
  record.sampleRate = s.audioSampleRate;
  record.channelCount = s.audioChannels;
  record.samplesPerChannel = s.audioSamplesPerFrame;
  record.timecode100ns =
      point.timecodeOrigin100ns + firstSample * kUnitsPerSecond / s.audioSampleRate;
  record.data = data;
  record.channelStrideBytes = static_cast<int32_t>(samples * static_cast<int64_t>(sizeof(float)));
  return buffer;
}

std::unique_ptr<uint8_t[]> makeMetadataFrame(const SenderConfig& s, StreamPoint point,
                                             NDIlib_metadata_frame_t& record) {
  // The metadata text must be present; it is dereferenced without a check.
  const std::string& text = *s.metadataXml;
  auto buffer = allocate(static_cast<int64_t>(text.size()) + 1);
  // The terminating NUL is copied too, but the length in the record leaves it out.
  std::memcpy(buffer.get(), text.c_str(), text.size() + 1);

  record = NDIlib_metadata_frame_t{};
  record.length = static_cast<int32_t>(text.size());
  // One millisecond is 10,000 units, so index 3 at an interval of 500 ms is 15,000,000 after the
  // origin.
  record.timecode100ns = point.timecodeOrigin100ns + point.index * s.metadataIntervalMs * 10'000;
  record.data = reinterpret_cast<char*>(buffer.get());
  return buffer;
}

}  // namespace nrv::sim
