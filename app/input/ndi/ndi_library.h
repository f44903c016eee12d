// The NDI runtime's function table: the only place that opens the runtime and looks up its
// exports. Each export is looked up by name on its first call and kept. Every thread that calls
// the runtime may hold its own table; the loader shares the loaded file between them.
#pragma once

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "ndi_runtime.h"

namespace nrv::input {

class NdiLibraryError : public std::runtime_error {
 public:
  enum class Kind { missingLibrary, missingExport };
  NdiLibraryError(Kind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

inline constexpr const char* kNdiRuntimeFileName = "libProcessing.NDI.Lib.x64.so";

class NdiLibrary {
 public:
  // bin/libProcessing.NDI.Lib.x64.so in the program's folder.
  static std::filesystem::path defaultFile();

  // Throws NdiLibraryError (missingLibrary) with the loader's reason.
  explicit NdiLibrary(std::filesystem::path file);
  ~NdiLibrary();
  NdiLibrary(const NdiLibrary&) = delete;
  NdiLibrary& operator=(const NdiLibrary&) = delete;

  const std::filesystem::path& file() const { return file_; }

  // The runtime's functions; a missing export throws NdiLibraryError (missingExport).
  NDIlib_recv_instance_t recvCreateV3(const NDIlib_recv_settings_t* settings);
  NDIlib_find_instance_t findCreate2(const NDIlib_find_settings_t* settings);
  const char* version();
  bool initialize();
  bool isSupportedCpu();
  const NDIlib_v5_table* v5Load();
  const NDIlib_source_t* findGetCurrentSources(NDIlib_find_instance_t finder, uint32_t* count);
  bool findWaitForSources(NDIlib_find_instance_t finder, uint32_t timeoutMs);
  void recvFreeMetadata(NDIlib_recv_instance_t receiver, const NDIlib_metadata_frame_t* frame);
  int32_t recvCaptureV3(NDIlib_recv_instance_t receiver, NDIlib_video_frame_v2_t* video,
                        NDIlib_audio_frame_v3_t* audio, NDIlib_metadata_frame_t* metadata,
                        uint32_t timeoutMs);
  void recvFreeAudioV2(NDIlib_recv_instance_t receiver, const NDIlib_audio_frame_v2_t* frame);
  void utilAudioToInterleaved32fV2(const NDIlib_audio_frame_v2_t* source,
                                   NDIlib_audio_frame_interleaved_32f_t* target);
  int32_t recvCaptureV2(NDIlib_recv_instance_t receiver, NDIlib_video_frame_v2_t* video,
                        NDIlib_audio_frame_v2_t* audio, NDIlib_metadata_frame_t* metadata,
                        uint32_t timeoutMs);
  void recvConnect(NDIlib_recv_instance_t receiver, const NDIlib_source_t* source);
  void recvFreeVideoV2(NDIlib_recv_instance_t receiver, const NDIlib_video_frame_v2_t* frame);
  void destroy();
  void recvDestroy(NDIlib_recv_instance_t receiver);
  void findDestroy(NDIlib_find_instance_t finder);

 private:
  // One export: its name and, once looked up, its address.
  template <typename Fn>
  struct Slot {
    const char* name;
    std::atomic<Fn> function{nullptr};
  };

  template <typename Fn>
  Fn resolve(Slot<Fn>& slot);

  std::filesystem::path file_;
  void* handle_ = nullptr;

  Slot<decltype(&NDIlib_recv_create_v3)> recvCreateV3_{"NDIlib_recv_create_v3"};
  Slot<decltype(&NDIlib_find_create2)> findCreate2_{"NDIlib_find_create2"};
  Slot<decltype(&NDIlib_version)> version_{"NDIlib_version"};
  Slot<decltype(&NDIlib_initialize)> initialize_{"NDIlib_initialize"};
  Slot<decltype(&NDIlib_is_supported_CPU)> isSupportedCpu_{"NDIlib_is_supported_CPU"};
  Slot<decltype(&NDIlib_v5_load)> v5Load_{"NDIlib_v5_load"};
  Slot<decltype(&NDIlib_find_get_current_sources)> findGetCurrentSources_{
      "NDIlib_find_get_current_sources"};
  Slot<decltype(&NDIlib_find_wait_for_sources)> findWaitForSources_{"NDIlib_find_wait_for_sources"};
  Slot<decltype(&NDIlib_recv_free_metadata)> recvFreeMetadata_{"NDIlib_recv_free_metadata"};
  Slot<decltype(&NDIlib_recv_capture_v3)> recvCaptureV3_{"NDIlib_recv_capture_v3"};
  Slot<decltype(&NDIlib_recv_free_audio_v2)> recvFreeAudioV2_{"NDIlib_recv_free_audio_v2"};
  Slot<decltype(&NDIlib_util_audio_to_interleaved_32f_v2)> utilAudioToInterleaved32fV2_{
      "NDIlib_util_audio_to_interleaved_32f_v2"};
  Slot<decltype(&NDIlib_recv_capture_v2)> recvCaptureV2_{"NDIlib_recv_capture_v2"};
  Slot<decltype(&NDIlib_recv_connect)> recvConnect_{"NDIlib_recv_connect"};
  Slot<decltype(&NDIlib_recv_free_video_v2)> recvFreeVideoV2_{"NDIlib_recv_free_video_v2"};
  Slot<decltype(&NDIlib_destroy)> destroy_{"NDIlib_destroy"};
  Slot<decltype(&NDIlib_recv_destroy)> recvDestroy_{"NDIlib_recv_destroy"};
  Slot<decltype(&NDIlib_find_destroy)> findDestroy_{"NDIlib_find_destroy"};
};

}  // namespace nrv::input
