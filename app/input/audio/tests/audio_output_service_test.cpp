// The audio output service and the playing side with the library built over the test-only
// PortAudio (loaded through the application's own loader from tests/fake_audio), so the
// machine's devices, its default and PortAudio's failures are the test's to choose, and what
// the device would play is read back through the stream callback.

#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/log/log_service.h"
#include "core/state/ui_state_operations.h"
#include "core/testing/local_crash_reporter.h"
#include "core/testing/temp_home.h"
#include "fake_portaudio_control.h"
#include "input/audio/audio_output_service.h"
#include "input/audio/audio_playback.h"

namespace nrv::input {
namespace {

using core::LogLevel;
using core::LogServices;

// Falls back to the current directory when NRV_BUILD_DIR is not set.
std::filesystem::path fakeAudioFolder() {
  const char* build = std::getenv("NRV_BUILD_DIR");
  return std::filesystem::path(build ? build : ".") / "tests" / "fake_audio";
}

// Compares the whole text and looks only at lines of the audio module, so a line from elsewhere or
// at another level does not count.
bool hasLogLine(const std::string& text, LogLevel level) {
  for (const core::LogEntry& entry : core::logService().history()) {
    if (entry.module == LogServices::audio && entry.level == level && entry.text == text)
      return true;
  }
  return false;
}

// For lines whose full text the test does not fix, such as one entry within a longer device list.
bool hasLogLineContaining(const std::string& text, LogLevel level = LogLevel::info) {
  for (const core::LogEntry& entry : core::logService().history()) {
    if (entry.module == LogServices::audio && entry.level == level &&
        entry.text.find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Three devices whose index is their place in the list. They differ in channel count (8 against 2)
// and in host API, which lets tests tell apart a wrong width and a right name under the wrong API.
fake_pa::FakeSystem twoCards() {
  fake_pa::FakeSystem system;
  system.hostApis = {"ALSA", "OSS"};
  system.devices = {
      {.name = "HDA Intel PCH: ALC892 Analog (hw:0,0)", .hostApi = 0, .maxOutputChannels = 8},
      {.name = "USB Audio: Headphones (hw:1,0)", .hostApi = 0, .maxOutputChannels = 2},
      {.name = "/dev/dsp", .hostApi = 1, .maxOutputChannels = 2},
  };
  // Not the first device, so a test can tell "the default" from "the first in the list".
  system.defaultOutput = 1;
  return system;
}

// Gives each test a fresh fake machine with two cards, a temporary home and its own state holders.
// Tests that need another machine or a failure set it after SetUp() and before they start the
// service.
class AudioOutputServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { fake_pa::reset(twoCards()); }
  void TearDown() override {
    // The library keeps its state for the process: leave it terminated for the next test.
    const AudioBinding library(fakeAudioFolder());
    // The stream is stopped before the library ends. The results are ignored, because a test may
    // have ended the library itself or never got it started.
    library.stopStream();
    library.destroy();
  }

  // Records each status for the test and also passes it on to the UI state, so the order and
  // number of messages can be checked.
  bool startUp(core::StateHolders& holders, AudioOutputService& service) {
    return service.initializeAudioDevices([&](const std::string& text, bool isError) {
      statuses_.push_back({text, isError});
      core::setStatus(holders.uiState, text, isError);
    });
  }

  // Declared before the holders, so it is made before them and removed after them.
  testing::TempHome home_;
  core::StateHolders holders_;
  std::vector<std::pair<std::string, bool>> statuses_;
};

TEST_F(AudioOutputServiceTest, AMachineWithoutAnyOutputDeviceWarnsAndStartUpGoesOn) {
  // Replaces the two cards from SetUp() with a machine that has no host APIs and no devices.
  fake_pa::reset({});
  AudioOutputService service(holders_, fakeAudioFolder());
  EXPECT_TRUE(startUp(holders_, service));
  EXPECT_TRUE(hasLogLine("There is no default audio output device; audio output is off.",
                         LogLevel::warning));
  EXPECT_EQ(holders_.audioDevices.value(), core::AudioDeviceState{});
  EXPECT_EQ(holders_.settings.value().audioDeviceName, "");
  // The single entry shows that the missing device is only logged and never shown as an error
  // status.
  EXPECT_EQ(statuses_,
            (std::vector<std::pair<std::string, bool>>{{"Loading audio devices...", false}}));
}

TEST_F(AudioOutputServiceTest, WithNothingSavedTheDefaultDeviceIsSelectedAndSaved) {
  AudioOutputService service(holders_, fakeAudioFolder());
  ASSERT_TRUE(startUp(holders_, service));
  // The fields are name, index, host API name and output channels; index 1 is the default set in
  // twoCards().
  const core::AudioOutputDevice headphones{"USB Audio: Headphones (hw:1,0)", 1, "ALSA", 2};
  const core::AudioDeviceState state = holders_.audioDevices.value();
  EXPECT_EQ(state.devices.size(), 3u);
  EXPECT_EQ(state.hostApiNames, (std::vector<std::string>{"ALSA", "OSS"}));
  EXPECT_EQ(state.selectedDevice, headphones);
  EXPECT_EQ(state.selectedHostApi, "ALSA");
  EXPECT_EQ(holders_.settings.value().audioDeviceName, headphones.name);
  EXPECT_EQ(holders_.settings.value().audioAPIName, "ALSA");
  EXPECT_TRUE(
      hasLogLine("Selecting the default audio device [ALSA] USB Audio: Headphones (hw:1,0) as the "
                 "audio output.",
                 LogLevel::info));
  EXPECT_TRUE(hasLogLine("Found the following Audio Outputs:", LogLevel::success));
  EXPECT_TRUE(hasLogLineContaining("[2] [OSS] /dev/dsp"));
  // Lines the library queued before the callbacks were registered arrive through its log worker.
  EXPECT_TRUE(service.isLogWorkerRunning());
  // The line comes from the library's log worker, so it may not be there yet when start-up
  // returns. The wait keeps the event loop running for up to five seconds until it arrives.
  EXPECT_TRUE(QTest::qWaitFor(
      [] { return hasLogLine("[ASYNC] PortAudio initialized", LogLevel::info); }, 5000));
}

TEST_F(AudioOutputServiceTest, TheSavedDeviceIsFoundByNameAndHostApi) {
  // Saved before start-up, which is when the settings are read. The saved device has index 2 while
  // the default is 1, so selecting it proves that the settings win.
  holders_.settings.setAudioDeviceNameSetting("/dev/dsp");
  holders_.settings.setAudioApiNameSetting("OSS");
  AudioOutputService service(holders_, fakeAudioFolder());
  ASSERT_TRUE(startUp(holders_, service));
  EXPECT_EQ(holders_.audioDevices.value().selectedDevice,
            (core::AudioOutputDevice{"/dev/dsp", 2, "OSS", 2}));
  EXPECT_TRUE(hasLogLine("Set the audio output device to [OSS] /dev/dsp from settings.",
                         LogLevel::success));
}

TEST_F(AudioOutputServiceTest, ASavedNameUnderAnotherHostApiIsNotFoundAndNothingIsSelected) {
  holders_.settings.setAudioDeviceNameSetting("/dev/dsp");
  // The name exists, but only under OSS. The default device must not step in here, even though the
  // machine has one, or the user's saved choice would be overwritten.
  holders_.settings.setAudioApiNameSetting("ALSA");
  AudioOutputService service(holders_, fakeAudioFolder());
  ASSERT_TRUE(startUp(holders_, service));
  EXPECT_EQ(holders_.audioDevices.value().selectedDevice, std::nullopt);
  EXPECT_TRUE(hasLogLine("Couldn't find an audio device matching the name saved in the settings.",
                         LogLevel::warning));
  EXPECT_EQ(holders_.settings.value().audioAPIName, "ALSA") << "the saved choice is kept";
}

TEST_F(AudioOutputServiceTest, ALibraryThatCannotStartIsShownAndLogged) {
  testing::LocalCrashReporter crashes;
  // Makes the library's own start fail, so the AudioService constructor throws and the output
  // service is left without one.
  fake_pa::setFailures({.initialize = paInsufficientMemory});
  AudioOutputService service(holders_, fakeAudioFolder());
  EXPECT_FALSE(startUp(holders_, service));
  // The loading text comes first and the error second.
  ASSERT_EQ(statuses_.size(), 2u);
  EXPECT_EQ(statuses_[1],
            (std::pair<std::string, bool>{
                "ERROR loading audio devices:\nFailed to initialize audio service", true}));
  EXPECT_TRUE(hasLogLineContaining("Failed to enumerate audio devices:", LogLevel::fatal));
  EXPECT_EQ(service.service(), nullptr);
  bool disposed = false;
  // The callback must still run when there is no library to end, or a shutdown waiting for it
  // would hang.
  service.dispose([&] { disposed = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return disposed; }, 10000));
}

TEST_F(AudioOutputServiceTest, AChosenDeviceIsSelectedSavedAndPassedToThePlayingSide) {
  AudioOutputService service(holders_, fakeAudioFolder());
  ASSERT_TRUE(startUp(holders_, service));
  std::vector<int> passed;
  // Set after start-up, so the list holds only what the user's change passes on, not the selection
  // made at start.
  service.setDeviceChangeListener([&](int index) { passed.push_back(index); });
  // A copy of the device at index 0, which differs from the selected default, so the change is
  // visible.
  const core::AudioOutputDevice card = holders_.audioDevices.value().devices.front();
  service.changeAudioDevice(card);
  EXPECT_EQ(holders_.audioDevices.value().selectedDevice, card);
  EXPECT_EQ(holders_.settings.value().audioDeviceName, card.name);
  EXPECT_EQ(passed, std::vector<int>{0});
}

TEST_F(AudioOutputServiceTest, DisposeEndsTheLibraryAndItsLogWorker) {
  AudioOutputService service(holders_, fakeAudioFolder());
  ASSERT_TRUE(startUp(holders_, service));
  bool disposed = false;
  service.dispose([&] { disposed = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return disposed; }, 10000));
  // Both are checked only after the callback has run, since the shutdown ends in the background of
  // the event loop.
  EXPECT_FALSE(fake_pa::initialized());
  EXPECT_FALSE(service.isLogWorkerRunning());
}

// The playing side, as the receiving thread drives it.
class AudioPlaybackTest : public AudioOutputServiceTest {
 protected:
  // The base set-up runs first because AudioService reads the device list when it is made, and the
  // fake must hold the cards by then.
  void SetUp() override {
    AudioOutputServiceTest::SetUp();
    audio_ = std::make_unique<AudioService>(fakeAudioFolder());
    playback_ = std::make_unique<AudioPlayback>(*audio_, [this](LogLevel level, std::string text) {
      reports_.push_back({level, std::move(text)});
    });
  }
  void TearDown() override {
    // The playback keeps a reference to the service, so it goes first. The base then ends the
    // library through a binding of its own.
    playback_.reset();
    audio_.reset();
    AudioOutputServiceTest::TearDown();
  }

  // Frame f of channel c holds c + f / 1000.
  static std::vector<float> frames(int count, int channels) {
    std::vector<float> samples(static_cast<std::size_t>(count * channels));
    for (int f = 0; f < count; ++f) {
      for (int c = 0; c < channels; ++c)
        samples[f * channels + c] = static_cast<float>(c) + f / 1000.0f;
    }
    return samples;
  }
  // Reports are collected in the fixture and do not reach the log, so hasLogLine() would not find
  // them.
  bool reported(LogLevel level, const std::string& text) const {
    for (const auto& [l, t] : reports_) {
      if (l == level && t == text) return true;
    }
    return false;
  }

  std::unique_ptr<AudioService> audio_;
  std::unique_ptr<AudioPlayback> playback_;
  std::vector<std::pair<LogLevel, std::string>> reports_;
};

TEST_F(AudioPlaybackTest, OpensAt48kHzAndPlaysAStereoSourceAsItCame) {
  ASSERT_TRUE(playback_->open(1));
  EXPECT_TRUE(reported(LogLevel::success,
                       "audio device USB Audio: Headphones (hw:1,0) opened with 2 channels and "
                       "48000 Hz sampleRate"));
  const std::vector<float> block = frames(480, 2);
  ASSERT_TRUE(playback_->play(block.data(), 480, 2, 48000, true));
  // Two source channels on two outputs map as 0, 1, so the samples must come back unchanged.
  EXPECT_EQ(fake_pa::playNext(480), block);
  EXPECT_FALSE(reported(
      LogLevel::info,
      "Audio format doesn't match the default or previous format. Reopening with new format..."));
}

TEST_F(AudioPlaybackTest, ASourceThatChangesChannelsOrRateIsFollowed) {
  ASSERT_TRUE(playback_->open(1));
  const std::vector<float> six = frames(100, 6);
  ASSERT_TRUE(playback_->play(six.data(), 100, 6, 48000, true));
  EXPECT_TRUE(reported(LogLevel::info,
                       "Audio channel count doesn't match the default or previous channel count. "
                       "Changing channel mapping..."));
  // Outputs 0 and 1 take inputs 0 and 1, and the source's channels 2 to 5 are not heard.
  EXPECT_EQ(playback_->mapping(), ChannelRemap(6, 2, {0, 1}));
  const std::vector<float> played = fake_pa::playNext(100);
  EXPECT_EQ(played[0], 0.0f);
  EXPECT_EQ(played[1], 1.0f);
  // The last sample of 100 stereo frames: channel 1, frame 99, so 1 + 0.099.
  EXPECT_EQ(played[199], 1.099f);

  // At 44.1 kHz the device is opened again at that rate, so nothing plays at the wrong speed.
  const std::vector<float> stereo = frames(441, 2);
  // Changes both at once: back to two channels, which rebuilds the mapping, and to a new rate,
  // which reopens the stream.
  ASSERT_TRUE(playback_->play(stereo.data(), 441, 2, 44100, true));
  EXPECT_EQ(fake_pa::lastOpenedStream().sampleRate, 44100.0);
  EXPECT_EQ(playback_->sampleRate(), 44100);
  EXPECT_EQ(fake_pa::playNext(441), stereo);
}

TEST_F(AudioPlaybackTest, ARateTheDeviceRefusesEndsPlaying) {
  ASSERT_TRUE(playback_->open(1));
  const std::vector<float> block = frames(96, 2);
  // The fake device refuses 96 kHz, and play() passes the failed reopening on as false.
  EXPECT_FALSE(playback_->play(block.data(), 96, 2, 96000, true));
  EXPECT_TRUE(reported(
      LogLevel::error,
      "couldn't set new audio device [ALSA] USB Audio: Headphones (hw:1,0) with sampleRate 96000: "
      "[nrv_audio_result_e.la_invalid_sample_rate]: The provided sample rate is invalid"));
}

TEST_F(AudioPlaybackTest, ADeviceWithMoreChannelsGetsAMappingOfItsWidth) {
  ASSERT_TRUE(playback_->open(1));
  ASSERT_TRUE(playback_->changeAudioDevice(0));
  EXPECT_EQ(fake_pa::lastOpenedStream().output.channelCount, 8);
  EXPECT_EQ(playback_->mapping(), ChannelRemap::defaultFor(2, 8));
  const std::vector<float> block = frames(10, 2);
  ASSERT_TRUE(playback_->play(block.data(), 10, 2, 48000, true));
  const std::vector<float> played = fake_pa::playNext(10);
  // One frame across eight outputs: output i carries input i modulo 2, and in frame 0 each sample
  // equals its channel number.
  EXPECT_EQ(std::vector<float>(played.begin(), played.begin() + 8),
            (std::vector<float>{0, 1, 0, 1, 0, 1, 0, 1}));

  // No listed device has index 7, so the change fails before the stream is touched.
  EXPECT_FALSE(playback_->changeAudioDevice(7));
  EXPECT_TRUE(reported(LogLevel::error, "Audio device with index 7 not found!"));
}

TEST_F(AudioPlaybackTest, AFullBufferDropsTheBlockAndPlayingGoesOn) {
  ASSERT_TRUE(playback_->open(1));
  const std::vector<float> second = frames(48000, 2);
  // One second of sound at 48 kHz fills the buffer exactly. Nothing is played in between, so a
  // single further frame is already too many.
  ASSERT_TRUE(playback_->play(second.data(), 48000, 2, 48000, true));
  EXPECT_TRUE(playback_->play(second.data(), 1, 2, 48000, true));
  EXPECT_EQ(playback_->lastResult(), la_buffer_overrun);
  EXPECT_TRUE(reported(LogLevel::info, "The Audio Buffer is full and cannot accept more data"));
}

TEST_F(AudioPlaybackTest, WithOutputOffNothingIsQueued) {
  ASSERT_TRUE(playback_->open(1));
  const std::vector<float> block = frames(64, 2);
  ASSERT_TRUE(playback_->play(block.data(), 64, 2, 48000, false));
  // The stream runs but has nothing to play, so it gives silence: 64 frames of two channels are
  // 128 zeros.
  EXPECT_EQ(fake_pa::playNext(64), std::vector<float>(128, 0.0f));
}

}  // namespace
}  // namespace nrv::input
