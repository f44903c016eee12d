// The NDI audio and metadata receivers on the runtime stand-in's tone sender, the audio playing
// through the audio library built over the test-only PortAudio: what the device would play is
// read back through the stream callback, and the levels and the metadata arrive in their
// holders on the main thread.

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "core/testing/temp_home.h"
#include "fake_portaudio_control.h"
#include "input/audio/audio_binding.h"
#include "input/ndi/ndi_audio_receiver.h"
#include "input/ndi/ndi_library.h"
#include "input/ndi/ndi_receivers.h"
#include "ndi_sim_control.h"

namespace nrv::input {
namespace {

// Without NRV_BUILD_DIR the path is relative to the working directory.
std::filesystem::path fakeAudioFolder() {
  const char* build = std::getenv("NRV_BUILD_DIR");
  return std::filesystem::path(build ? build : ".") / "tests" / "fake_audio";
}

constexpr const char* kMetadata = R"(<source name="TONE"><level db="-20"/></source>)";

// The tests name devices by their position here: 0 has six outputs, 1 has two and is the default,
// and 7 does not exist. Reordering the list would change what they check.
fake_pa::FakeSystem stereoAndSurround() {
  fake_pa::FakeSystem system;
  system.devices = {{.name = "Surround (hw:0,0)", .maxOutputChannels = 6},
                    {.name = "Headphones (hw:1,0)", .maxOutputChannels = 2}};
  system.defaultOutput = 1;
  return system;
}

class NdiAudioReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_pa::reset(stereoAndSurround());
    ndisim_reset();
    ndisim_default_sender_config(&tone_);
    tone_.name = "TONE";
    // With the manual clock a test decides when frames go out, by calling ndisim_emit_frames.
    tone_.clock = ndisim_clock_manual;
    tone_.audioSamplesPerFrame = 480;
    tone_.metadataXml = kMetadata;
    ASSERT_EQ(ndisim_add_sender(&tone_), ndisim_ok);
    receiver_ = ndi_.recvCreateV3(&settings_);
    const NDIlib_source_t source{"TONE", nullptr};
    ndi_.recvConnect(receiver_, &source);
  }
  // Each test holds its receivers in a local variable, so their workers are gone before the NDI
  // receiver they used is destroyed here. Outstanding frames are counted before the reset, while
  // the simulator still has this test's state.
  void TearDown() override {
    ndi_.recvDestroy(receiver_);
    const AudioBinding library(fakeAudioFolder());
    library.stopStream();
    library.destroy();
    EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_audio), 0) << "every audio frame is given back";
    ndisim_reset();
  }

  void setPlay(bool play) {
    holders_.settings.update([play](core::AppSettings next) {
      next.audioOutputEnabled = play;
      return next;
    });
  }
  // The output switch is set before the receivers are built, so they start with it. Device 1 is
  // the stereo one; passing nullopt starts no audio receiver.
  std::unique_ptr<NdiReceivers> start(bool play, std::optional<int> device = 1) {
    setPlay(play);
    auto receivers = std::make_unique<NdiReceivers>(holders_);
    receivers->start(NdiReceiversStart{.libraryFolder = NRV_NDI_RUNTIME_FOLDER,
                                       .audioLibraryFolder = fakeAudioFolder(),
                                       .receiver = receiver_,
                                       .audioDeviceIndex = device});
    return receivers;
  }
  std::string metadataText() const {
    const auto& metadata = holders_.metadata.value();
    return metadata ? metadata->text : std::string();
  }
  // Levels are delivered on the main thread, so the wait has to keep its event loop running, which
  // qWaitFor does. There is one peak per channel of the sender, so the size also tells which
  // format the levels came from.
  bool levelsHave(std::size_t channels) {
    return QTest::qWaitFor(
        [&] { return holders_.audioLevels.value().peakLevels.size() == channels; }, 5000);
  }

  testing::TempHome home_;
  core::StateHolders holders_;
  NdiLibrary ndi_{NRV_NDI_RUNTIME_FOLDER};
  NDIlib_recv_settings_t settings_{};
  NDIlib_recv_instance_t receiver_ = nullptr;
  NdiSimSenderConfig tone_{};
};

TEST_F(NdiAudioReceiverTest, TheSendersToneIsPlayedAndItsPeaksReachTheMeter) {
  auto receiver = start(true);
  ASSERT_TRUE(QTest::qWaitFor([] { return fake_pa::streamStarted(); }, 5000));
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_audio, 1), ndisim_ok);
  ASSERT_TRUE(levelsHave(2));
  // -20 dBFS is 10 to the power of -20/20, an amplitude of 0.1.
  for (double peak : holders_.audioLevels.value().peakLevels)
    EXPECT_NEAR(peak, 0.1, 1e-3) << "-20 dBFS";

  // The samples are interleaved: 480 frames of two channels make 960 floats, with frame f at f * 2
  // and f * 2 + 1.
  const std::vector<float> out = fake_pa::playNext(480);
  int crossings = 0;
  for (std::size_t f = 0; f < 480; ++f) {
    EXPECT_EQ(out[f * 2], out[f * 2 + 1]) << "the same tone on both channels";
    EXPECT_LE(std::fabs(out[f * 2]), 0.1001f);
    if (f > 0 && (out[f * 2] >= 0) != (out[(f - 1) * 2] >= 0)) ++crossings;
  }
  // A 1 kHz sine changes sign 2000 times a second, so 20 times in 10 ms; the tolerance of one
  // allows for where in the wave the block begins.
  EXPECT_NEAR(crossings, 20, 1) << "10 ms of a 1 kHz tone";

  receiver.reset();
  EXPECT_TRUE(holders_.audioLevels.value().peakLevels.empty()) << "the meter falls to nothing";
}

TEST_F(NdiAudioReceiverTest, ASenderThatChangesRateAndChannelsIsFollowed) {
  auto receiver = start(true);
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_audio, 1), ndisim_ok);
  ASSERT_TRUE(levelsHave(2));
  tone_.audioSampleRate = 44100;
  tone_.audioChannels = 6;
  // 441 samples at 44100 Hz keep the frame at 10 ms, like 480 at 48000.
  tone_.audioSamplesPerFrame = 441;
  ASSERT_EQ(ndisim_update_sender(&tone_), ndisim_ok);
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_audio, 1), ndisim_ok);
  ASSERT_TRUE(levelsHave(6));
  EXPECT_TRUE(
      QTest::qWaitFor([] { return fake_pa::lastOpenedStream().sampleRate == 44100.0; }, 5000))
      << "reopened at the sender's rate, not played at the wrong speed";
  // The meter follows the sender's six channels while the stream keeps the two outputs that device
  // 1 has.
  EXPECT_EQ(fake_pa::lastOpenedStream().output.channelCount, 2);
}

TEST_F(NdiAudioReceiverTest, ADeviceChangeMovesPlayingWithAMappingOfTheNewWidth) {
  auto receiver = start(true);
  ASSERT_TRUE(QTest::qWaitFor([] { return fake_pa::streamStarted(); }, 5000));
  receiver->changeAudioDevice(0);  // taken at the receiver's next pass
  ASSERT_TRUE(QTest::qWaitFor([] { return fake_pa::lastOpenedStream().output.device == 0; }, 5000));
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_audio, 1), ndisim_ok);
  ASSERT_TRUE(levelsHave(2));
  const std::vector<float> out = fake_pa::playNext(480);
  ASSERT_EQ(out.size(), 480u * 6);
  float loudest = 0;
  for (std::size_t f = 0; f < 480; ++f) {
    // Outputs 2 and 4 must repeat output 0, and outputs 3 and 5 must repeat output 1; for c = 1
    // the comparison is with itself.
    for (int c = 1; c < 6; ++c)
      EXPECT_EQ(out[f * 6 + c], out[f * 6 + c % 2]) << "stereo on six outputs: 0, 1, 0, 1, 0, 1";
    loudest = std::max(loudest, std::fabs(out[f * 6]));
  }
  // Silence would also pass the equality checks above, so the peak shows that the tone really came
  // through.
  EXPECT_NEAR(loudest, 0.1f, 1e-3f) << "the tone plays on the new device";
}

TEST_F(NdiAudioReceiverTest, WithOutputOffLevelsStillArriveButNothingPlays) {
  auto receiver = start(false);
  // The stream opens even with output off. The silence checked below therefore comes from a
  // running stream that was given no sound, not from a missing one.
  ASSERT_TRUE(QTest::qWaitFor([] { return fake_pa::streamStarted(); }, 5000));
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_audio, 1), ndisim_ok);
  ASSERT_TRUE(levelsHave(2));
  // 960 is 480 frames on two channels. The comparison is exact, so a single non-zero sample fails
  // it.
  EXPECT_EQ(fake_pa::playNext(480), std::vector<float>(960, 0.0f));
}

TEST_F(NdiAudioReceiverTest, ADeviceThatIsNotListedEndsTheAudioReceiverAlone) {
  // Index 7 is past the two devices of the fake system, so the audio worker ends by itself and the
  // test waits for that.
  auto receivers = start(true, 7);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !receivers->isAudioRunning(); }, 5000));
  EXPECT_TRUE(receivers->isMetadataRunning()) << "the metadata goes on without the audio";
}

TEST_F(NdiAudioReceiverTest, SwitchingOutputOffInTheSettingsStopsQueueingButNotTheMeter) {
  auto receivers = start(true);
  ASSERT_TRUE(QTest::qWaitFor([] { return fake_pa::streamStarted(); }, 5000));
  setPlay(false);
  // Nothing visible changes when the receiver takes the switch, so there is no condition to wait
  // for and a fixed pause stands in. A frame sent earlier could still be queued for playing.
  QTest::qWait(300);  // the switch is taken at the receiver's next pass
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_audio, 1), ndisim_ok);
  ASSERT_TRUE(levelsHave(2));
  EXPECT_EQ(fake_pa::playNext(480), std::vector<float>(960, 0.0f));
}

TEST_F(NdiAudioReceiverTest, MetadataReachesItsHolderAndStaysAfterTheStop) {
  auto receivers = start(true, std::nullopt);
  EXPECT_FALSE(receivers->isAudioRunning()) << "no output device chosen: no audio receiver";
  ASSERT_TRUE(receivers->isMetadataRunning());
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_metadata, 1), ndisim_ok);
  ASSERT_TRUE(QTest::qWaitFor([&] { return metadataText() == kMetadata; }, 5000));

  bool stopped = false;
  receivers->stop([&] { stopped = true; });
  // stop() reports its end through the callback, so the state and the frame count are checked
  // after that.
  ASSERT_TRUE(QTest::qWaitFor([&] { return stopped; }, 5000));
  EXPECT_FALSE(receivers->isMetadataRunning());
  EXPECT_EQ(metadataText(), kMetadata) << "the last metadata is kept";
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_metadata), 0);
}

TEST_F(NdiAudioReceiverTest, MetadataThatIsNotUtf8IsSkippedAndTheNextIsTaken) {
  auto receivers = start(true, std::nullopt);
  // 0xC3 opens a two-byte UTF-8 sequence and needs a byte from 0x80 to 0xBF next; 0x28 is a plain
  // bracket, so the text is ill-formed. The string is a named variable because tone_ keeps a
  // pointer into it.
  const std::string bad = "<bad \xC3\x28/>";
  tone_.metadataXml = bad.c_str();
  ASSERT_EQ(ndisim_update_sender(&tone_), ndisim_ok);
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_metadata, 1), ndisim_ok);
  // A skipped frame gives no signal, so the test allows time for a wrong delivery to show up.
  QTest::qWait(300);
  EXPECT_EQ(metadataText(), "") << "nothing of the bad frame";
  EXPECT_TRUE(receivers->isMetadataRunning()) << "one bad frame does not end the receiver";
  tone_.metadataXml = kMetadata;
  ASSERT_EQ(ndisim_update_sender(&tone_), ndisim_ok);
  ASSERT_EQ(ndisim_emit_frames("TONE", ndisim_kind_metadata, 1), ndisim_ok);
  EXPECT_TRUE(QTest::qWaitFor([&] { return metadataText() == kMetadata; }, 5000));
}

TEST(NdiMetadataFrameText, TakesTheLengthsBytesOfUtf8Only) {
  // The array has six bytes: four characters, the written NUL and the one the literal adds.
  char text[] = "<a/>\0";
  NDIlib_metadata_frame_t frame{};
  frame.data = text;
  frame.length = 5;  // with the NUL, as runtimes count it
  EXPECT_EQ(metadataFrameText(frame), "<a/>");
  // The length decides, not the terminator: two bytes give the first two characters although more
  // text follows.
  frame.length = 2;
  EXPECT_EQ(metadataFrameText(frame), "<a");
  frame.length = -1;
  EXPECT_EQ(metadataFrameText(frame), std::nullopt);
  // The length must be refused before the data is read, since the array behind it is just six
  // bytes long.
  frame.length = kNdiMetadataMaxBytes + 1;
  EXPECT_EQ(metadataFrameText(frame), std::nullopt) << "never read past what is plausible";
  char invalid[] = "\xC3\x28";
  frame.data = invalid;
  frame.length = 2;
  EXPECT_EQ(metadataFrameText(frame), std::nullopt);
  // Null data gives no text at all, which differs from an empty text, even with a length of zero.
  frame.data = nullptr;
  frame.length = 0;
  EXPECT_EQ(metadataFrameText(frame), std::nullopt);
}

TEST(NdiChannelPeak, IsTheLargestMagnitudeAndNaNWins) {
  // The first row's largest magnitude is a negative sample, so a maximum without the absolute
  // value would give 0.25. In the second, 0.9 follows the NaN, so a later ordinary sample must not
  // replace it.
  float planar[2][4] = {{0.1f, -0.5f, 0.25f, 0.0f}, {0.0f, NAN, 0.9f, 0.0f}};
  NDIlib_audio_frame_v2_t frame{};
  frame.channelCount = 2;
  frame.samplesPerChannel = 4;
  frame.data = &planar[0][0];
  // The stride is in bytes: 4 floats of 4 bytes put channel 1 at byte 16.
  frame.channelStrideBytes = 4 * sizeof(float);
  EXPECT_DOUBLE_EQ(channelPeak(frame, 0), 0.5);
  EXPECT_TRUE(std::isnan(channelPeak(frame, 1)));
  // With no samples the peak is zero, although the data pointer still leads to the old values.
  frame.samplesPerChannel = 0;
  EXPECT_EQ(channelPeak(frame, 0), 0.0);
}

}  // namespace
}  // namespace nrv::input
