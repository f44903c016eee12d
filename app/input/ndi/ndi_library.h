// The NDI runtime's function table. Each export is looked up by name on its first call and
// kept; every thread that calls the runtime builds a table of its own (the loader shares the
// loaded file between them). The runtime has no log exports, so the table holds only its own.
#pragma once

#include <filesystem>
#include <memory>

#include "native/native_export.h"
#include "native/native_library.h"
#include "ndi_runtime.h"

namespace nrv::input {

// bin/libProcessing.NDI.Lib.x64.so
inline constexpr const char* kNdiRuntimeName = "Processing.NDI.Lib.x64";

class NdiLibrary {
 public:
  // Opens the runtime in folder; throws native::NativeLibraryError. A missing export throws
  // native::NativeExportError at its first call.
  explicit NdiLibrary(const std::filesystem::path& folder = native::programLibraryFolder())
      : library_(native::NativeLibrary::open(folder, kNdiRuntimeName)) {}

  const std::filesystem::path& path() const { return library_->path(); }

 private:
  std::shared_ptr<const native::NativeLibrary> library_;

 public:
  native::NativeExport<NDIlib_recv_instance_t(const NDIlib_recv_settings_t*)> recvCreateV3{
      library_, "NDIlib_recv_create_v3"};
  native::NativeExport<NDIlib_find_instance_t(const NDIlib_find_settings_t*)> findCreate2{
      library_, "NDIlib_find_create2"};
  native::NativeExport<const char*()> version{library_, "NDIlib_version"};
  native::NativeExport<bool()> initialize{library_, "NDIlib_initialize"};
  native::NativeExport<bool()> isSupportedCpu{library_, "NDIlib_is_supported_CPU"};
  native::NativeExport<const NDIlib_v5_table*()> v5Load{library_, "NDIlib_v5_load"};
  native::NativeExport<const NDIlib_source_t*(NDIlib_find_instance_t, uint32_t*)>
      findGetCurrentSources{library_, "NDIlib_find_get_current_sources"};
  native::NativeExport<bool(NDIlib_find_instance_t, uint32_t)> findWaitForSources{
      library_, "NDIlib_find_wait_for_sources"};
  native::NativeExport<void(NDIlib_recv_instance_t, const NDIlib_metadata_frame_t*)>
      recvFreeMetadata{library_, "NDIlib_recv_free_metadata"};
  // The frame type comes back as the plain 32-bit number, for the strict parse to judge.
  native::NativeExport<int32_t(NDIlib_recv_instance_t, NDIlib_video_frame_v2_t*,
                               NDIlib_audio_frame_v3_t*, NDIlib_metadata_frame_t*, uint32_t)>
      recvCaptureV3{library_, "NDIlib_recv_capture_v3"};
  native::NativeExport<void(NDIlib_recv_instance_t, const NDIlib_audio_frame_v2_t*)>
      recvFreeAudioV2{library_, "NDIlib_recv_free_audio_v2"};
  native::NativeExport<void(const NDIlib_audio_frame_v2_t*, NDIlib_audio_frame_interleaved_32f_t*)>
      utilAudioToInterleaved32fV2{library_, "NDIlib_util_audio_to_interleaved_32f_v2"};
  native::NativeExport<int32_t(NDIlib_recv_instance_t, NDIlib_video_frame_v2_t*,
                               NDIlib_audio_frame_v2_t*, NDIlib_metadata_frame_t*, uint32_t)>
      recvCaptureV2{library_, "NDIlib_recv_capture_v2"};
  native::NativeExport<void(NDIlib_recv_instance_t, const NDIlib_source_t*)> recvConnect{
      library_, "NDIlib_recv_connect"};
  native::NativeExport<void(NDIlib_recv_instance_t, const NDIlib_video_frame_v2_t*)>
      recvFreeVideoV2{library_, "NDIlib_recv_free_video_v2"};
  native::NativeExport<void()> destroy{library_, "NDIlib_destroy"};
  native::NativeExport<void(NDIlib_recv_instance_t)> recvDestroy{library_, "NDIlib_recv_destroy"};
  native::NativeExport<void(NDIlib_find_instance_t)> findDestroy{library_, "NDIlib_find_destroy"};
};

}  // namespace nrv::input
