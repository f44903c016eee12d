// Audio frames of a simulated sender and the conversion to interleaved 32-bit float.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sim_test_support.h"

namespace nrv::sim::testing {
namespace {

using AudioTest = SimNetworkTest;

TEST_F(AudioTest, ToneFramesArePlanarAndContinuous) {
  auto config = senderConfig("MIC");
  config.audioSampleRate = 48000;
  config.audioChannels = 6;
  config.audioSamplesPerFrame = 480;
  config.toneFrequencyHz = 1000.0F;
  config.toneAmplitude = 0.5F;
  config.timecodeStart100ns = 0;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("MIC");
  ASSERT_EQ(ndisim_emit_frames("MIC", ndisim_kind_audio, 2), ndisim_ok);

  NDIlib_audio_frame_v2_t first{};
  NDIlib_audio_frame_v2_t second{};
  ASSERT_EQ(NDIlib_recv_capture_v2(receiver.get(), nullptr, &first, nullptr, 1000),
            NDIlib_frame_type_audio);
  ASSERT_EQ(NDIlib_recv_capture_v2(receiver.get(), nullptr, &second, nullptr, 1000),
            NDIlib_frame_type_audio);
  EXPECT_EQ(first.sampleRate, 48000);
  EXPECT_EQ(first.channelCount, 6);
  EXPECT_EQ(first.samplesPerChannel, 480);
  EXPECT_EQ(first.channelStrideBytes, 480 * 4);
  EXPECT_EQ(first.timecode100ns, 0);
  EXPECT_EQ(second.timecode100ns, 100'000);  // 480 samples at 48 kHz = 10 ms

  // 48 samples a period: sample 12 is the crest, on every channel.
  const float* lastChannel = first.data + 5 * (first.channelStrideBytes / 4);
  EXPECT_FLOAT_EQ(first.data[12], 0.5F);
  EXPECT_FLOAT_EQ(lastChannel[12], 0.5F);
  EXPECT_NEAR(second.data[0], 0.0F, 1e-6F) << "the second frame goes on where the first ended";
  const auto peak = std::max_element(first.data, first.data + 480,
                                     [](float a, float b) { return std::abs(a) < std::abs(b); });
  EXPECT_FLOAT_EQ(std::abs(*peak), 0.5F);

  NDIlib_recv_free_audio_v2(receiver.get(), &first);
  NDIlib_recv_free_audio_v2(receiver.get(), &second);
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_audio), 0);
}

TEST_F(AudioTest, SenderWithoutAudioSendsNone) {
  auto config = senderConfig("SILENT");
  config.audioSampleRate = 0;
  ASSERT_EQ(ndisim_add_sender(&config), ndisim_ok);
  const ReceiverPtr receiver = connectTo("SILENT");
  ASSERT_EQ(ndisim_emit_frames("SILENT", ndisim_kind_audio, 1), ndisim_ok);
  NDIlib_audio_frame_v2_t frame{};
  EXPECT_EQ(NDIlib_recv_capture_v2(receiver.get(), nullptr, &frame, nullptr, 20),
            NDIlib_frame_type_none);
}

TEST(AudioInterleaveTest, ChannelStrideIsHonoured) {
  // Two channels of three samples, each channel padded to four floats.
  std::vector<float> planar{1, 2, 3, -99, 10, 20, 30, -99};
  NDIlib_audio_frame_v2_t source{};
  source.sampleRate = 44100;
  source.channelCount = 2;
  source.samplesPerChannel = 3;
  source.timecode100ns = 1234;
  source.data = planar.data();
  source.channelStrideBytes = 4 * 4;

  std::vector<float> interleaved(6, 0.0F);
  NDIlib_audio_frame_interleaved_32f_t target{};
  target.data = interleaved.data();
  NDIlib_util_audio_to_interleaved_32f_v2(&source, &target);
  EXPECT_EQ(interleaved, (std::vector<float>{1, 10, 2, 20, 3, 30}));
  EXPECT_EQ(target.sampleRate, 44100);
  EXPECT_EQ(target.channelCount, 2);
  EXPECT_EQ(target.samples, 3);
  EXPECT_EQ(target.timecode100ns, 1234);
}

TEST(AudioInterleaveTest, MissingBuffersWriteNoSamples) {
  NDIlib_audio_frame_v2_t source{};
  source.channelCount = 2;
  source.samplesPerChannel = 3;
  NDIlib_audio_frame_interleaved_32f_t target{};
  NDIlib_util_audio_to_interleaved_32f_v2(&source, &target);  // both data pointers null
  EXPECT_EQ(target.samples, 3);
  NDIlib_util_audio_to_interleaved_32f_v2(nullptr, &target);
  NDIlib_util_audio_to_interleaved_32f_v2(&source, nullptr);
}

}  // namespace
}  // namespace nrv::sim::testing
