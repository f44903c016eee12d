#include <cctype>
#include <string>
#include <vector>

#include "audio_on_fake.h"

namespace nrv::audio_test {
namespace {

using Level = nrv_com_log_level_e;

struct Refusal {
  const char* what;
  int index;
  double rate;
  int channels;
  int result;
  std::string message;
};

class SelectRefusal : public AudioOnFake, public ::testing::WithParamInterface<Refusal> {
 protected:
  fake_pa::FakeSystem machine() override {
    fake_pa::FakeSystem system = twoCardsAndJack();
    system.devices.push_back({.name = "Line In", .maxOutputChannels = 0, .maxInputChannels = 2});
    return system;
  }
};

TEST_P(SelectRefusal, LogsOneErrorAndKeepsTheSelection) {
  ASSERT_EQ(set_audio_device(0, 44100.0, 2), la_ok);
  drainLog();
  const Refusal& refusal = GetParam();
  EXPECT_EQ(set_audio_device(refusal.index, refusal.rate, refusal.channels), refusal.result);
  EXPECT_EQ(drainLog(), (std::vector<LogLine>{{Level::error, refusal.message}}));
  // The earlier selection stands: the stream opens on it.
  ASSERT_EQ(start_audio_stream(), la_ok);
  EXPECT_EQ(fake_pa::lastOpenedStream().output.device, 0);
  EXPECT_EQ(fake_pa::lastOpenedStream().sampleRate, 44100.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectRefusal,
    ::testing::Values(
        Refusal{"negative rate", 1, -1.0, 2, la_invalid_sample_rate,
                "Sample rate can't be negative -1"},
        Refusal{"zero rate", 1, 0.0, 2, la_invalid_sample_rate, "Sample rate can't be negative 0"},
        Refusal{"negative index", -1, 48000.0, 2, la_device_index_not_present,
                "Invalid device index"},
        Refusal{"index past the end", 4, 48000.0, 2, la_device_index_not_present,
                "Invalid device index"},
        Refusal{"input-only device", 3, 48000.0, 2, la_device_unsupported,
                "The selected device does not support output"},
        Refusal{"too many channels", 1, 48000.0, 3, la_device_unsupported,
                "The selected device does not support the requested number of channels"},
        Refusal{"unsupported rate", 2, 44100.0, 2, la_invalid_sample_rate,
                "The selected device does not support the requested sample rate: 44100 because "
                "Invalid sample rate"},
        Refusal{"no channels", 1, 48000.0, 0, la_invalid_sample_rate,
                "The selected device does not support the requested sample rate: 48000 because "
                "Invalid number of channels"}),
    [](const auto& test) {
      std::string name = test.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(AudioOnFake, TheStreamOpensOnTheSelectionWithTheDevicesLowLatency) {
  ASSERT_EQ(set_audio_device(1, 48000.0, 2), la_ok);
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{{Level::success,
                                   "Audio device set to [1] USB Audio: Headphones (hw:1,0) with "
                                   "sample rate 48000 and channels 2"}}));
  ASSERT_EQ(start_audio_stream(), la_ok);
  EXPECT_TRUE(fake_pa::streamStarted());
  const fake_pa::OpenedStream opened = fake_pa::lastOpenedStream();
  EXPECT_EQ(opened.output.device, 1);
  EXPECT_EQ(opened.output.channelCount, 2);
  EXPECT_EQ(opened.output.sampleFormat, paFloat32);
  EXPECT_EQ(opened.output.suggestedLatency, 0.0087);
  EXPECT_EQ(opened.sampleRate, 48000.0);
  EXPECT_EQ(opened.framesPerBuffer, paFramesPerBufferUnspecified);
  EXPECT_EQ(opened.flags, paClipOff);
  EXPECT_EQ(drainLog(), (std::vector<LogLine>{{Level::info, "Reinitializing the audio ring buffer"},
                                              {Level::info, "Audio ring buffer reinitialized"}}));
}

TEST_F(AudioOnFake, StartAndStopAnswerTwiceAsTheyShould) {
  startStereo();
  EXPECT_EQ(start_audio_stream(), la_error);
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{{Level::error, "The audio stream is already running"}}));
  EXPECT_EQ(stop_audio_stream(), la_ok);
  EXPECT_FALSE(fake_pa::streamOpen());
  EXPECT_EQ(drainLog(), (std::vector<LogLine>{{Level::success, "Audio stream stopped"}}));
  EXPECT_EQ(stop_audio_stream(), la_ok);
  EXPECT_EQ(
      drainLog(),
      (std::vector<LogLine>{{Level::warning, "The audio stream is not running, can't stop it"}}));
}

TEST_F(AudioOnFake, AStreamThatFailsToOpenIsNotKept) {
  ASSERT_EQ(set_audio_device(1, 48000.0, 2), la_ok);
  fake_pa::setFailures({.open = paDeviceUnavailable});
  drainLog();
  EXPECT_EQ(start_audio_stream(), la_error);
  EXPECT_TRUE(
      contains(drainLog(), Level::error, "Failed to open the audio stream: Device unavailable"));
  EXPECT_FALSE(fake_pa::streamOpen());
  fake_pa::setFailures({});
  EXPECT_EQ(start_audio_stream(), la_ok);
}

TEST_F(AudioOnFake, AStreamThatFailsToStartIsStoppedAndStartedAgain) {
  ASSERT_EQ(set_audio_device(1, 48000.0, 2), la_ok);
  fake_pa::setFailures({.start = paUnanticipatedHostError});
  drainLog();
  EXPECT_EQ(start_audio_stream(), la_error);
  EXPECT_TRUE(contains(drainLog(), Level::error,
                       "Failed to start the audio stream: Unanticipated host error"));
  EXPECT_TRUE(fake_pa::streamOpen());
  fake_pa::setFailures({});
  EXPECT_EQ(start_audio_stream(), la_error) << "the open stream is still recorded";
  // The stream never ran, so stopping it meets "stream is stopped": it is closed all the same,
  // and the next start plays.
  EXPECT_EQ(stop_audio_stream(), la_ok);
  EXPECT_FALSE(fake_pa::streamOpen());
  EXPECT_EQ(start_audio_stream(), la_ok);
  EXPECT_TRUE(fake_pa::streamStarted());
}

TEST_F(AudioOnFake, AFailedStopKeepsTheStreamAndAFailedCloseForgetsIt) {
  startStereo();
  fake_pa::setFailures({.stop = paUnanticipatedHostError});
  EXPECT_EQ(stop_audio_stream(), la_error);
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{
                {Level::error, "Failed to stop the audio stream: Unanticipated host error"}}));
  EXPECT_EQ(start_audio_stream(), la_error) << "still running";

  fake_pa::setFailures({.close = paUnanticipatedHostError});
  drainLog();
  EXPECT_EQ(stop_audio_stream(), la_error);
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{
                {Level::error, "Failed to close the audio stream: Unanticipated host error"}}));
  fake_pa::setFailures({});
  EXPECT_EQ(start_audio_stream(), la_ok);
}

TEST_F(AudioOnFake, ADeviceChangeWhileRunningRestartsWithAnEmptyBufferOfTheNewWidth) {
  startStereo();
  const std::uint32_t map[2] = {0, 1};
  const std::vector<float> block(2 * 1024, 0.5f);
  ASSERT_EQ(add_audio_buffer_to_queue(block.data(), 1024, 1, 48000.0, {2, 2, map}), la_ok);

  ASSERT_EQ(set_audio_device(0, 48000.0, 6), la_ok);
  EXPECT_EQ(drainLog(),
            (std::vector<LogLine>{{Level::info, "Stopping the audio stream to set the new device"},
                                  {Level::success, "Audio stream stopped"},
                                  {Level::info, "Audio stream stopped"},
                                  {Level::success,
                                   "Audio device set to [0] HDA Intel PCH: ALC892 Analog (hw:0,0) "
                                   "with sample rate 48000 and channels 6"},
                                  {Level::info, "Restarting the audio stream"},
                                  {Level::info, "Reinitializing the audio ring buffer"},
                                  {Level::info, "Audio ring buffer reinitialized"},
                                  {Level::info, "Audio stream restarted"}}));
  EXPECT_EQ(fake_pa::lastOpenedStream().output.channelCount, 6);
  EXPECT_EQ(play(512), std::vector<float>(512 * 6, 0.0f)) << "the old samples are gone";
  EXPECT_EQ(add_audio_buffer_to_queue(block.data(), 1024, 1, 48000.0, {2, 2, map}), la_error)
      << "a stereo mapping no longer fits the device";
}

TEST_F(AudioOnFake, ADeviceChangeThatCannotRestartSaysSo) {
  startStereo();
  fake_pa::setFailures({.open = paDeviceUnavailable});
  EXPECT_EQ(set_audio_device(0, 48000.0, 2), la_error);
  const std::vector<LogLine> lines = drainLog();
  EXPECT_TRUE(contains(lines, Level::error, "Failed to open the audio stream: Device unavailable"));
  EXPECT_TRUE(contains(lines, Level::error, "Failed to restart the audio stream: 1"));
}

}  // namespace
}  // namespace nrv::audio_test
