/*
 * Opens the NDI runtime with dlopen and forwards each wrapper method to an export found by name. A
 * constructed object holds an open handle until its destructor closes it, because the constructor
 * throws when the file cannot be opened. The forwarders go through resolve(), which keeps the
 * address in that export's slot, so a missing export surfaces as an exception from the first call
 * that needs it and not at load.
 */
#include "input/ndi/ndi_library.h"

#include <dlfcn.h>

namespace nrv::input {

namespace {

// Reading dlerror() also clears it, so this must be called once, straight after the loader call
// that failed. The text is copied into a string because a later loader call may overwrite it.
std::string loaderError() {
  const char* reason = dlerror();
  return reason != nullptr ? reason : "no reason given";
}

}  // namespace

// The link to the running program makes the result independent of the working directory: for
// /opt/nrv/app the folder is /opt/nrv/bin. Only when the link cannot be read does the working
// directory stand in.
std::filesystem::path NdiLibrary::defaultFile() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::current_path() : program.parent_path();
  return folder / "bin" / kNdiRuntimeFileName;
}

NdiLibrary::NdiLibrary(std::filesystem::path file) : file_(std::move(file)) {
  // RTLD_NOW makes unresolved symbols fail here and not in the middle of a later call; RTLD_LOCAL
  // keeps the runtime's symbols out of the lookup of libraries loaded afterwards.
  handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    throw NdiLibraryError(NdiLibraryError::Kind::missingLibrary,
                          "Could not open the NDI runtime " + file_.string() + ": " + loaderError());
  }
}

// Not reached when the constructor threw, so the handle is never null here. Addresses got from
// resolve() must not be used after this.
NdiLibrary::~NdiLibrary() { dlclose(handle_); }

template <typename Fn>
Fn NdiLibrary::resolve(Slot<Fn>& slot) {
  // The acquire load pairs with the release store below. Two threads may both find the slot empty
  // and both look the name up; they store the same address, so no lock is needed.
  Fn function = slot.function.load(std::memory_order_acquire);
  if (function != nullptr) {
    return function;
  }
  dlerror();
  void* address = dlsym(handle_, slot.name);
  // Nothing is stored on this path, so the next call looks the name up again and throws again.
  if (address == nullptr) {
    throw NdiLibraryError(NdiLibraryError::Kind::missingExport,
                          "The NDI runtime " + file_.string() + " has no export " + slot.name);
  }
  function = reinterpret_cast<Fn>(address);
  slot.function.store(function, std::memory_order_release);
  return function;
}

NDIlib_recv_instance_t NdiLibrary::recvCreateV3(const NDIlib_recv_settings_t* settings) {
  return resolve(recvCreateV3_)(settings);
}

NDIlib_find_instance_t NdiLibrary::findCreate2(const NDIlib_find_settings_t* settings) {
  return resolve(findCreate2_)(settings);
}

const char* NdiLibrary::version() { return resolve(version_)(); }

bool NdiLibrary::initialize() { return resolve(initialize_)(); }

bool NdiLibrary::isSupportedCpu() { return resolve(isSupportedCpu_)(); }

const NDIlib_v5_table* NdiLibrary::v5Load() { return resolve(v5Load_)(); }

const NDIlib_source_t* NdiLibrary::findGetCurrentSources(NDIlib_find_instance_t finder,
                                                         uint32_t* count) {
  return resolve(findGetCurrentSources_)(finder, count);
}

bool NdiLibrary::findWaitForSources(NDIlib_find_instance_t finder, uint32_t timeoutMs) {
  return resolve(findWaitForSources_)(finder, timeoutMs);
}

void NdiLibrary::recvFreeMetadata(NDIlib_recv_instance_t receiver,
                                  const NDIlib_metadata_frame_t* frame) {
  resolve(recvFreeMetadata_)(receiver, frame);
}

int32_t NdiLibrary::recvCaptureV3(NDIlib_recv_instance_t receiver, NDIlib_video_frame_v2_t* video,
                                  NDIlib_audio_frame_v3_t* audio, NDIlib_metadata_frame_t* metadata,
                                  uint32_t timeoutMs) {
  return static_cast<int32_t>(resolve(recvCaptureV3_)(receiver, video, audio, metadata, timeoutMs));
}

void NdiLibrary::recvFreeAudioV2(NDIlib_recv_instance_t receiver,
                                 const NDIlib_audio_frame_v2_t* frame) {
  resolve(recvFreeAudioV2_)(receiver, frame);
}

void NdiLibrary::utilAudioToInterleaved32fV2(const NDIlib_audio_frame_v2_t* source,
                                             NDIlib_audio_frame_interleaved_32f_t* target) {
  resolve(utilAudioToInterleaved32fV2_)(source, target);
}

int32_t NdiLibrary::recvCaptureV2(NDIlib_recv_instance_t receiver, NDIlib_video_frame_v2_t* video,
                                  NDIlib_audio_frame_v2_t* audio, NDIlib_metadata_frame_t* metadata,
                                  uint32_t timeoutMs) {
  return static_cast<int32_t>(resolve(recvCaptureV2_)(receiver, video, audio, metadata, timeoutMs));
}

void NdiLibrary::recvConnect(NDIlib_recv_instance_t receiver, const NDIlib_source_t* source) {
  resolve(recvConnect_)(receiver, source);
}

void NdiLibrary::recvFreeVideoV2(NDIlib_recv_instance_t receiver,
                                 const NDIlib_video_frame_v2_t* frame) {
  resolve(recvFreeVideoV2_)(receiver, frame);
}

void NdiLibrary::destroy() { resolve(destroy_)(); }

void NdiLibrary::recvDestroy(NDIlib_recv_instance_t receiver) { resolve(recvDestroy_)(receiver); }

void NdiLibrary::findDestroy(NDIlib_find_instance_t finder) { resolve(findDestroy_)(finder); }

}  // namespace nrv::input
