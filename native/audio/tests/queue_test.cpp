#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "audio_on_fake.h"

namespace nrv::audio_test {
namespace {

using Level = nrv_com_log_level_e;

constexpr std::uint32_t kStereo[2] = {0, 1};

// Frame f of channel c holds f + c / 10, so each sample says where it came from.
std::vector<float> numbered(std::uint64_t frames, std::uint32_t channels, float first = 0) {
  std::vector<float> samples(frames * channels);
  for (std::uint64_t f = 0; f < frames; ++f) {
    for (std::uint32_t c = 0; c < channels; ++c) {
      samples[f * channels + c] = first + static_cast<float>(f) + static_cast<float>(c) / 10;
    }
  }
  return samples;
}

class Queue : public AudioOnFake {
 protected:
  void SetUp() override {
    AudioOnFake::SetUp();
    startStereo();
  }
};

TEST_F(Queue, NothingWrittenPlaysSilenceThenTheSamplesPlayInOrder) {
  EXPECT_EQ(play(256), std::vector<float>(512, 0.0f));
  const std::vector<float> block = numbered(1000, 2);
  ASSERT_EQ(add_audio_buffer_to_queue(block.data(), 1000, 1, 48000.0, {2, 2, kStereo}), la_ok);
  std::vector<float> played = play(600);
  const std::vector<float> rest = play(400);
  played.insert(played.end(), rest.begin(), rest.end());
  EXPECT_EQ(played, block);
  EXPECT_EQ(play(1), std::vector<float>(2, 0.0f)) << "underrun after the last frame";
  EXPECT_TRUE(drainLog().empty()) << "neither writing nor playing logs";
}

struct Mapping {
  const char* what;
  std::uint32_t inputs;
  std::vector<std::uint32_t> map;
  std::vector<float> expectedFirstFrame;
};

class Remap : public Queue, public ::testing::WithParamInterface<Mapping> {};

TEST_P(Remap, EachOutputTakesTheInputItsEntryNames) {
  const Mapping& mapping = GetParam();
  const std::vector<float> block = numbered(300, mapping.inputs, 1);
  ASSERT_EQ(add_audio_buffer_to_queue(block.data(), 300, 1, 48000.0,
                                      {mapping.inputs, 2, mapping.map.data()}),
            la_ok);
  const std::vector<float> played = play(300);
  EXPECT_EQ(std::vector<float>(played.begin(), played.begin() + 2), mapping.expectedFirstFrame);
  for (std::uint64_t f = 0; f < 300; ++f) {
    for (int i = 0; i < 2; ++i) {
      ASSERT_EQ(played[f * 2 + i], block[f * mapping.inputs + mapping.map[i]]) << f << " " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Remap,
                         ::testing::Values(Mapping{"mono_on_both", 1, {0, 0}, {1.0f, 1.0f}},
                                           Mapping{"swapped", 2, {1, 0}, {1.1f, 1.0f}},
                                           Mapping{"six_to_two", 6, {0, 1}, {1.0f, 1.1f}},
                                           Mapping{"rear_pair", 6, {4, 5}, {1.4f, 1.5f}}),
                         [](const auto& test) { return std::string(test.param.what); });

struct BadWrite {
  const char* what;
  int format;
  double rate;
  std::uint32_t inputs;
  std::uint32_t outputs;
  std::vector<std::uint32_t> map;
  std::string message;
};

class WriteRefusal : public Queue, public ::testing::WithParamInterface<BadWrite> {};

TEST_P(WriteRefusal, LogsOneErrorAndLeavesTheBufferAsItWas) {
  const BadWrite& bad = GetParam();
  const std::vector<float> block = numbered(100, 6);
  EXPECT_EQ(add_audio_buffer_to_queue(
                block.data(), 100, bad.format, bad.rate,
                {bad.inputs, bad.outputs, bad.map.empty() ? nullptr : bad.map.data()}),
            la_error);
  EXPECT_EQ(drainLog(), (std::vector<LogLine>{{Level::error, bad.message}}));
  EXPECT_EQ(play(100), std::vector<float>(200, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteRefusal,
    ::testing::Values(
        BadWrite{"output_count_of_another_device",
                 1,
                 48000.0,
                 2,
                 1,
                 {0},
                 "The output channel count does not match the current device"},
        BadWrite{
            "sixteen_bit_samples", 8, 48000.0, 2, 2, {0, 1}, "Only float32 format is supported"},
        BadWrite{"another_rate",
                 1,
                 44100.0,
                 2,
                 2,
                 {0, 1},
                 "The input sample rate does not match the current device"},
        BadWrite{
            "entry_equal_to_input_count", 1, 48000.0, 2, 2, {0, 2}, "Invalid channel remapping"},
        BadWrite{"no_map", 1, 48000.0, 2, 2, {}, "Invalid channel remapping"}),
    [](const auto& test) { return std::string(test.param.what); });

TEST_F(Queue, ABlockAsLargeAsTheFreeSpaceFitsAndOneFrameMoreIsRefusedWhole) {
  const std::vector<float> first = numbered(1000, 2);
  ASSERT_EQ(add_audio_buffer_to_queue(first.data(), 1000, 1, 48000.0, {2, 2, kStereo}), la_ok);
  const std::vector<float> tooLarge = numbered(47001, 2, 5000);
  EXPECT_EQ(add_audio_buffer_to_queue(tooLarge.data(), 47001, 1, 48000.0, {2, 2, kStereo}),
            la_buffer_overrun);
  EXPECT_EQ(drainLog(), (std::vector<LogLine>{
                            {Level::info,
                             "Failed to write 47001 frames. The Write Index is at 1000 and the "
                             "total count is at 1000 with 47000 frames available."},
                            {Level::warning, "Audio buffer overrun"}}));
  EXPECT_EQ(add_audio_buffer_to_queue(tooLarge.data(), 47000, 1, 48000.0, {2, 2, kStereo}), la_ok);
  std::vector<float> played = play(48000);
  EXPECT_EQ(std::vector<float>(played.begin(), played.begin() + 2000), first);
  EXPECT_EQ(std::vector<float>(played.begin() + 2000, played.end()),
            std::vector<float>(tooLarge.begin(), tooLarge.begin() + 94000));
}

TEST_F(Queue, AHugeCountIsRefusedBeforeAnySampleIsRead) {
  // No samples lie behind the pointer: the count alone must end the call.
  const float* nowhere = nullptr;
  for (std::uint64_t count :
       {std::uint64_t{48001}, std::uint64_t{1} << 62, std::numeric_limits<std::uint64_t>::max()}) {
    EXPECT_EQ(add_audio_buffer_to_queue(nowhere, count, 1, 48000.0, {2, 2, kStereo}),
              la_buffer_overrun);
  }
  EXPECT_EQ(play(10), std::vector<float>(20, 0.0f));
}

TEST_F(Queue, AnEmptyBlockIsAcceptedAndChangesNothing) {
  EXPECT_EQ(add_audio_buffer_to_queue(nullptr, 0, 1, 48000.0, {2, 2, kStereo}), la_ok);
  EXPECT_TRUE(drainLog().empty());
  EXPECT_EQ(play(4), std::vector<float>(8, 0.0f));
}

TEST_F(Queue, WritesAreRefusedOnceTheStreamStopsAndTheSamplesDropAtTheNextStart) {
  const std::vector<float> block = numbered(500, 2, 1);
  ASSERT_EQ(add_audio_buffer_to_queue(block.data(), 500, 1, 48000.0, {2, 2, kStereo}), la_ok);
  ASSERT_EQ(stop_audio_stream(), la_ok);
  drainLog();
  EXPECT_EQ(add_audio_buffer_to_queue(block.data(), 500, 1, 48000.0, {2, 2, kStereo}), la_error);
  EXPECT_EQ(drainLog(), (std::vector<LogLine>{{Level::error, "The audio stream is not running"}}));
  ASSERT_EQ(start_audio_stream(), la_ok);
  EXPECT_EQ(play(500), std::vector<float>(1000, 0.0f));
}

}  // namespace
}  // namespace nrv::audio_test
