// The audio level meter and the metadata overlay in the application as the program assembles
// it, under the offscreen platform: an NDI sender of the runtime stand-in sends a -20 dBFS tone
// and metadata; its audio plays on the test-only PortAudio's device (the audio library built
// over it, chosen at start-up as the default output device) and its levels and metadata show.
#include <gtest/gtest.h>

#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/testing/temp_home.h"
#include "fake_portaudio_control.h"
#include "input/ndi/ndi_service.h"
#include "ndi_sim_control.h"
#include "program/tests/program_assembly.h"
#include "ui/main/layout/panel_slot.h"
#include "ui/main/layout/working_layout.h"
#include "ui/scopes/painters/audio_level_meter_painter.h"
#include "ui/scopes/widgets/audio_level_meter.h"

namespace nrv::program {
namespace {

constexpr const char* kSender = "NRV-TEST (Tone and metadata)";
// Nested elements on a single line, so that the line breaks and indents expected in the overlay
// can only come from the program.
constexpr const char* kMetadata =
    R"(<production show="Evening News"><camera id="2" lens="wide"/><note>On air</note></production>)";

// Without NRV_BUILD_DIR the path is relative to the working directory: "./tests/fake_audio".
std::filesystem::path fakeAudioFolder() {
  const char* build = std::getenv("NRV_BUILD_DIR");
  return std::filesystem::path(build ? build : ".") / "tests" / "fake_audio";
}

// One program serves the whole suite, so state carries over from test to test. Each test therefore
// sends the frames it needs, and the one that stops the source opens it again.
class AudioAndMetadata : public ::testing::Test {
 protected:
  // The temporary home, the audio device and the sender are all set up before the program is made,
  // because start-up already chooses the default output device.
  static void SetUpTestSuite() {
    home_ = std::make_unique<nrv::testing::TempHome>();
    fake_pa::FakeSystem system;
    system.devices = {{.name = "Speakers (hw:0,0)", .maxOutputChannels = 2}};
    system.defaultOutput = 0;
    fake_pa::reset(system);
    ndisim_reset();
    ndisim_default_sender_config(&sender_);
    sender_.name = kSender;
    sender_.url = "192.168.90.1:5961";
    sender_.width = 320;
    sender_.height = 180;
    // With a manual clock the tests decide when frames go out, through ndisim_emit_frames.
    sender_.clock = ndisim_clock_manual;
    sender_.audioSamplesPerFrame = 480;
    sender_.metadataXml = kMetadata;
    ASSERT_EQ(ndisim_add_sender(&sender_), ndisim_ok);
    program_ = std::make_unique<nrv::testing::ProgramAssembly>(fakeAudioFolder());
    ASSERT_TRUE(program_->waitForStartUp());
    // The settings menu's switches, as the user sets them.
    program_->holders().settings.update([](core::AppSettings next) {
      next.audioLevelEnabled = true;
      next.audioOutputEnabled = true;
      return next;
    });
    // Nothing in the suite selects a device, so a selection here comes from start-up.
    ASSERT_TRUE(program_->holders().audioDevices.value().selectedDevice)
        << "the default output device is chosen at start-up";
    openSender();
  }
  // Opens the sender and waits for the video worker to connect the receiver, from which on
  // emitted frames are due for it.
  static void openSender() {
    ASSERT_TRUE(program_->openNdiSender(kSender));
    ASSERT_TRUE(QTest::qWaitFor([] { return ndisim_connection_count(kSender) == 1; }, 10000));
  }
  // The program goes first, while the simulator and the home folder it uses still exist.
  static void TearDownTestSuite() {
    program_.reset();
    ndisim_reset();
    home_.reset();
  }

  // The new text stays in sender_ for later tests, so a test that checks metadata sends its own
  // document first.
  static void sendMetadata(const char* xml) {
    sender_.metadataXml = xml;
    ASSERT_EQ(ndisim_update_sender(&sender_), ndisim_ok);
    ASSERT_EQ(ndisim_emit_frames(kSender, ndisim_kind_metadata, 1), ndisim_ok);
  }
  // The placeholder keeps a missing view from passing for an empty one where a test waits for the
  // text to be cleared.
  static QString shownMetadata() {
    auto* view = program_->window().window().findChild<QPlainTextEdit*>("ndiMetadataView");
    return view != nullptr ? view->toPlainText() : QStringLiteral("(no view)");
  }
  static ui::AudioLevelMeter* meter() {
    return qobject_cast<ui::AudioLevelMeter*>(
        program_->window().screen().workingLayout()->audioMeter()->content());
  }

  static inline std::unique_ptr<nrv::testing::TempHome> home_;
  // Kept after set-up so that sendMetadata can change one field and hand the whole configuration
  // over again.
  static inline NdiSimSenderConfig sender_{};
  static inline std::unique_ptr<nrv::testing::ProgramAssembly> program_;
};

TEST_F(AudioAndMetadata, TheTonesLevelsShowOnTheMeterAndItsSamplesPlay) {
  // Only one audio frame is emitted, with no retry, so the output stream has to be running before
  // it is sent.
  ASSERT_TRUE(QTest::qWaitFor([] { return fake_pa::streamStarted(); }, 10000));
  ASSERT_EQ(ndisim_emit_frames(kSender, ndisim_kind_audio, 1), ndisim_ok);
  ASSERT_TRUE(QTest::qWaitFor([] { return meter()->shownLevels().size() == 2; }, 10000));
  // Levels are linear amplitudes: -20 dBFS is 10^(-20/20) = 0.1 of full scale, expected on both
  // channels.
  for (const double peak : meter()->shownLevels()) EXPECT_NEAR(peak, 0.1, 1e-3);
  ASSERT_FALSE(meter()->isHidden()) << "audioLevelEnabled places the meter";
  const QImage painted = meter()->grab().toImage();
  const QRectF bar = ui::audioLevelBarRect(QSizeF(meter()->size()), 0, 2, 0.1);
  // A level of 0.1 gives a short bar, so the sample is taken 4 pixels above its bottom edge, at
  // mid width. Channel index 0 is the "channel 1" of the message.
  const QColor inBar =
      painted.pixelColor(static_cast<int>(bar.center().x()), static_cast<int>(bar.bottom() - 4));
  EXPECT_GT(inBar.green(), 60) << "a green bar for channel 1";

  float loudest = 0;
  // Asks for 480 samples, the audioSamplesPerFrame of the one frame sent, and takes the largest
  // magnitude, since a tone swings to both signs.
  for (const float sample : fake_pa::playNext(480)) loudest = std::max(loudest, std::fabs(sample));
  EXPECT_NEAR(loudest, 0.1f, 1e-3f) << "the tone reaches the output device";
}

TEST_F(AudioAndMetadata, TheSendersMetadataShowsInTheOverlayAsPlainText) {
  sendMetadata(kMetadata);
  // Waits for the opening characters only, so that a difference in layout fails in the comparison
  // below with both texts printed, not as a timeout.
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return shownMetadata().startsWith(QStringLiteral("<production show=")); }, 10000))
      << shownMetadata().toStdString();
  // Each child element goes on its own line, indented by one space; an element holding only text
  // stays on one line.
  EXPECT_EQ(shownMetadata(),
            "<production show=\"Evening News\">\n <camera id=\"2\" lens=\"wide\"/>\n <note>On "
            "air</note>\n</production>\n");
}

TEST_F(AudioAndMetadata, MalformedMetadataShowsWhatWasFoundOrTheReadersError) {
  // The first element is complete and the second breaks off, so the complete one is still shown.
  sendMetadata("<ok state=\"1\"/><open");
  ASSERT_TRUE(QTest::qWaitFor([] { return shownMetadata() == "<ok state=\"1\"/>\n"; }, 10000))
      << shownMetadata().toStdString();
  // The value of x ends at the second quote, which leaves a stray 1 in the tag. No element is
  // complete, so the view empties and the error is logged. The text left by the first document is
  // what makes the emptying visible.
  sendMetadata(R"(<bad x=""1"/>)");
  ASSERT_TRUE(QTest::qWaitFor([] { return shownMetadata().isEmpty(); }, 10000));
  EXPECT_TRUE(nrv::testing::loggedText("Failed to parse metadata XML: Malformed XML in Metadata"));
}

TEST_F(AudioAndMetadata, StoppingTheSourceEndsBothReceiversAndEmptiesTheMeter) {
  ASSERT_EQ(ndisim_emit_frames(kSender, ndisim_kind_audio, 1), ndisim_ok);
  // The meter must show something first, or finding it empty after the stop would prove nothing.
  ASSERT_TRUE(QTest::qWaitFor([] { return !meter()->shownLevels().empty(); }, 10000));
  ASSERT_TRUE(program_->stopAll());
  const input::NdiReceivers& receivers = program_->devices().ndi().receivers();
  EXPECT_FALSE(receivers.isAudioRunning());
  EXPECT_FALSE(receivers.isMetadataRunning());
  EXPECT_TRUE(meter()->shownLevels().empty()) << "the meter falls to nothing";
  // Zero outstanding means that the receivers gave back every frame they took from the simulator
  // before they ended.
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_audio), 0);
  EXPECT_EQ(ndisim_outstanding_frames(ndisim_kind_metadata), 0);
  // Opening it again starts both again.
  openSender();
  EXPECT_TRUE(receivers.isMetadataRunning());
  EXPECT_TRUE(receivers.isAudioRunning());
}

}  // namespace
}  // namespace nrv::program
