// The application's one NDI service: it loads the NDI runtime, checks and initialises it, and
// owns the runtime's finder and receiver for the life of the program, the search for senders
// and (as a hosted capture service) the video receiver worker that shows one of them. A runtime
// that is missing or refuses to start is logged and leaves the service unavailable; the program
// goes on without NDI. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/observable/observable.h"
#include "core/state/state_holders.h"
#include "input/frames/frame_state_update.h"
#include "input/ndi/ndi_library.h"
#include "input/ndi/ndi_receivers.h"
#include "input/ndi/ndi_settings_records.h"
#include "input/ndi/ndi_source.h"
#include "input/ndi/ndi_source_discovery.h"
#include "input/sources/capture_service.h"
#include "input/sources/capture_worker_host.h"
#include "input/sources/hosted_capture_service.h"

namespace nrv::input {

struct NdiServiceOptions {
  std::filesystem::path libraryFolder = native::programLibraryFolder();
  std::filesystem::path rendererLibraryFolder = native::programLibraryFolder();
  std::filesystem::path audioLibraryFolder = native::programLibraryFolder();
  NdiSearchTiming searchTiming;
};

class NdiService final : public HostedCaptureService {
 public:
  explicit NdiService(CaptureContext context, NdiServiceOptions options = {});
  ~NdiService() override;
  NdiService(const NdiService&) = delete;
  NdiService& operator=(const NdiService&) = delete;

  // The runtime is initialised and the finder and the receiver exist.
  bool isAvailable() const { return finder_ != nullptr && receiver_ != nullptr; }
  // From the start of the shutdown on, no worker starts any more.
  bool isDisposed() const { return disposed_; }
  // The shutdown step: the orderly stop of the workers, then dispose(); done runs after.
  void shutdown(std::function<void()> done);
  // Ends the workers at once, then destroys the finder, the receiver and the runtime.
  void dispose();

  // Whether a worker named by operation may start now; logs why not.
  bool mayStartWorker(std::string_view operation);

  // Searches for senders (see NdiSourceDiscovery::search).
  void updateSources(std::function<void()> onChange, std::function<void()> onEnd = {});
  bool isSearching() const { return discovery_ != nullptr && discovery_->isSearching(); }
  // The senders found by the last search, in the order the finder listed them; a sender's
  // position names it to the opener and the HTTP API. Empty while NDI is unavailable.
  const core::Observable<std::vector<NdiSource>>& sources() const { return sources_; }

  const std::filesystem::path& libraryFolder() const { return options_.libraryFolder; }
  NDIlib_recv_instance_t receiver() const { return receiver_; }

  // Connects the receiver to the sender and starts the video receiver worker with these
  // settings; a worker that runs is stopped at once first. Does nothing (but log) once
  // disposed or while NDI is unavailable.
  void getFrames(const NdiSource& source, const CaptureSettings& settings);
  bool isVideoWorkerRunning() const { return capture_.isRunning(); }
  // Moves the open source's audio to another listed output device (the user's choice).
  void changeAudioDevice(int deviceIndex) { receivers_.changeAudioDevice(deviceIndex); }
  // The audio output switch: the open source's audio plays or falls silent.
  void setAudioPlaying(bool play) { receivers_.setPlaying(play); }
  // The audio and metadata receivers beside the video worker.
  const NdiReceivers& receivers() const { return receivers_; }
  // The orderly stop of the video worker and both receivers; done runs once all have ended.
  void stopNdiWorkers(std::function<void()> done);

  SourceKind kind() const override { return SourceKind::ndi; }
  // The sender at the key's position in the present list.
  std::optional<SourceOpening> prepareOpen(const SourceKey& key) override;
  void stopCaptureWorker(std::function<void()> done) override { stopNdiWorkers(std::move(done)); }
  void requestSingleFrame(SingleFrameDone done) override;
  // Searches again; done runs after each new list and once more when the search ends.
  void refreshSources(std::function<void()> done) override;

 private:
  void initialize();
  void createFinderAndReceiver();
  // Starts the receivers for the open sender (audio only when an output device is chosen).
  void startReceivers();
  void release();

  NdiServiceOptions options_;
  std::unique_ptr<NdiLibrary> library_;
  bool runtimeInitialized_ = false;
  bool disposed_ = false;
  bool released_ = false;  // the finder, the receiver and the runtime are gone
  std::unique_ptr<NDIlib_find_settings_t> findSettings_;
  std::unique_ptr<NdiReceiverSettings> receiverSettings_;
  NDIlib_find_instance_t finder_ = nullptr;
  NDIlib_recv_instance_t receiver_ = nullptr;
  // Run beside the video worker while a source is open.
  NdiReceivers receivers_{holders_};
  core::Observable<std::vector<NdiSource>> sources_;
  std::unique_ptr<NdiSourceDiscovery> discovery_;
  CaptureServiceRegistration registration_{context_.services,
                                           *this};  // last: listed only while complete
};

}  // namespace nrv::input
