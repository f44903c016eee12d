#pragma once
// A fixture for the library built over the test-only PortAudio: each test describes its
// machine, gets a freshly initialised library and reads the log its calls wrote.

#include <gtest/gtest.h>

#include "audio_library_log.h"
#include "fake_portaudio_control.h"
#include "norvantapro_audio_v2.h"

namespace nrv::audio_test {

// Two ALSA cards and a JACK "system" device; the second card is the default.
inline fake_pa::FakeSystem twoCardsAndJack() {
  fake_pa::FakeSystem system;
  system.hostApis = {"ALSA", "JACK Audio Connection Kit"};
  system.devices = {
      {.name = "HDA Intel PCH: ALC892 Analog (hw:0,0)", .hostApi = 0, .maxOutputChannels = 8},
      {.name = "USB Audio: Headphones (hw:1,0)",
       .hostApi = 0,
       .maxOutputChannels = 2,
       .defaultLowOutputLatency = 0.0087},
      {.name = "system", .hostApi = 1, .maxOutputChannels = 2, .sampleRates = {48000.0}},
  };
  system.defaultOutput = 1;
  return system;
}

class AudioOnFake : public ::testing::Test {
 protected:
  virtual fake_pa::FakeSystem machine() { return twoCardsAndJack(); }

  void SetUp() override {
    forgetLibraryState();
    fake_pa::reset(machine());
    ASSERT_EQ(initialize(), la_ok);
    drainLog();
  }
  void TearDown() override {
    forgetLibraryState();
    EXPECT_TRUE(utf16QueueEmpty()) << "the audio library logs on the UTF-8 channel only";
  }

  // Ends what an earlier test in the same process left running.
  static void forgetLibraryState() {
    stop_audio_stream();
    destroy();
    drainLog();
  }

  // Selects device 1 (two channels, 48 kHz) and starts the stream.
  void startStereo() {
    ASSERT_EQ(set_audio_device(1, 48000.0, 2), la_ok);
    ASSERT_EQ(start_audio_stream(), la_ok);
    drainLog();
  }

  // What the audio thread would play next: `frames` frames of the opened channel count.
  std::vector<float> play(unsigned long frames) {
    const auto channels = fake_pa::lastOpenedStream().output.channelCount;
    std::vector<float> out(frames * channels, 99.0f);
    EXPECT_EQ(fake_pa::runCallback(out.data(), frames), paContinue);
    return out;
  }
};

}  // namespace nrv::audio_test
