/*
 * Runs two hosted workers, audio and metadata, on the receiver handle passed to start(), and moves
 * their reports into the shared state holders. The audio switch is remembered in play_, so a
 * worker started later begins with the current value, while a change is also sent as a control
 * message. The handle is only borrowed: its owner must end these workers before destroying it.
 */
#include "input/ndi/ndi_receivers.h"

#include <memory>

#include "core/concurrency/thread_names.h"
#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"

namespace nrv::input {
namespace {

using core::LogServices;

core::LogService& log() { return core::logService(); }

ReceiverHostOptions audioHostOptions() {
  return ReceiverHostOptions{
      .workerName = std::string(core::thread_names::ndiAudio),
      .module = LogServices::audio,
      .stuckText = "NDI audio isolate did not end in time! Terminating forcefully.",
  };
}

ReceiverHostOptions metadataHostOptions() {
  return ReceiverHostOptions{
      .workerName = std::string(core::thread_names::ndiMetadata),
      .module = LogServices::ndi,
      .stuckText = "NDI metadata isolate did not end in time! Terminating forcefully.",
  };
}

}  // namespace

// play_ takes the current setting before the subscription begins, so the first notification is
// compared with a real value. playFlag_ is declared last and thus destroyed first, before the
// audio_ its callback reaches.
NdiReceivers::NdiReceivers(core::StateHolders& holders)
    : holders_(holders),
      audio_(
          audioHostOptions(),
          [this](NdiAudioLevels levels) {
            holders_.audioLevels.set(core::AudioLevels{std::move(levels.peaks)});
          },
          [this] {
            log().logSuccess("Ended Audio Isolate", LogServices::ndi);
            holders_.audioLevels.set(core::AudioLevels{});  // the meter falls to nothing
          }),
      metadata_(
          metadataHostOptions(),
          [this](NdiMetadataFrame frame) {
            holders_.metadata.set(
                core::metadataSnapshotFromEvent(frame.timecode100ns, std::move(frame.text)));
          },
          [] { log().logInfo("Ended Metadata Isolate", LogServices::ndi); }),
      play_(holders.settings.value().audioOutputEnabled),
      playFlag_(holders.settings.subscribe([this](const core::AppSettings& settings) {
        setPlaying(settings.audioOutputEnabled);
      })) {}

void NdiReceivers::setPlaying(bool play) {
  // The subscription delivers the whole settings record, so an unrelated change can arrive with
  // the same switch value; only a real change is sent on.
  if (play == play_) return;
  play_ = play;
  audio_.sendControl(NdiAudioPlay{play_});
}

void NdiReceivers::start(const NdiReceiversStart& start) {
  stopNow();
  // The test is whether an index is present, not its value: device 0 starts the audio receiver
  // too.
  if (start.audioDeviceIndex) {
    core::addBreadcrumb(std::nullopt, "ndi", "Start NDI Audio Capture");
    const NdiAudioStart audio{
        .libraryFolder = start.libraryFolder,
        .audioLibraryFolder = start.audioLibraryFolder,
        .receiver = start.receiver,
        .play = play_,
        .deviceIndex = *start.audioDeviceIndex,
    };
    // The start record is captured by value, so the worker does not depend on the caller's record
    // or on this function's locals.
    audio_.start([audio](NdiAudioPort& port) { ndiAudioReceiveLoop(port, audio); });
    log().logSuccess("Started Audio Isolate", LogServices::ndi);
  }
  const NdiMetadataStart metadata{.libraryFolder = start.libraryFolder, .receiver = start.receiver};
  metadata_.start([metadata](NdiMetadataPort& port) { ndiMetadataReceiveLoop(port, metadata); });
  log().logInfo("Started Metadata Isolate", LogServices::ndi);
}

void NdiReceivers::stop(std::function<void()> done) {
  // Both stop at once; done waits for the later of the two.
  auto waiting = std::make_shared<int>(2);
  // The counter is shared because each host gets its own copy of this callback: 2 becomes 1 at the
  // first end and 0 at the second, which runs done. It is a plain int, so both callbacks must
  // arrive on the same thread.
  auto oneEnded = [waiting, done = std::move(done)] {
    if (--*waiting == 0 && done) done();
  };
  audio_.stop(oneEnded);
  metadata_.stop(oneEnded);
}

void NdiReceivers::stopNow() {
  audio_.stopNow();
  metadata_.stopNow();
}

void NdiReceivers::changeAudioDevice(int deviceIndex) {
  // Unlike the play switch, the index is not remembered here; the next start() takes the device
  // from its own record.
  audio_.sendControl(NdiAudioDeviceChange{deviceIndex});
}

}  // namespace nrv::input
