#pragma once
// The source reader: native media types of a device's streams, stream selection, and reading
// samples, either synchronously or (with an asynchronous callback) through OnReadSample on the
// framework thread.

#include <memory>

#include "device_objects.h"
#include "reader_core.h"

namespace nrv::sim {

class SourceReader final : public com::ComObject<mf::IMFSourceReader> {
 public:
  SourceReader(com::ComPtr<MediaSource> source, com::ComPtr<mf::IMFSourceReaderCallback> callback);
  ~SourceReader() override;

  HRESULT GetStreamSelection(mf::DWORD streamIndex, mf::BOOL* selected) override;
  HRESULT SetStreamSelection(mf::DWORD streamIndex, mf::BOOL selected) override;
  HRESULT GetNativeMediaType(mf::DWORD streamIndex, mf::DWORD typeIndex,
                             mf::IMFMediaType** type) override;
  HRESULT GetCurrentMediaType(mf::DWORD streamIndex, mf::IMFMediaType** type) override;
  HRESULT SetCurrentMediaType(mf::DWORD streamIndex, mf::DWORD* reserved,
                              mf::IMFMediaType* type) override;
  HRESULT ReadSample(mf::DWORD streamIndex, mf::DWORD controlFlags, mf::DWORD* actualStreamIndex,
                     mf::DWORD* streamFlags, mf::LONGLONG* timestamp,
                     mf::IMFSample** sample) override;
  HRESULT Flush(mf::DWORD streamIndex) override;

  const std::shared_ptr<ReaderCore>& core() const { return core_; }

 private:
  HRESULT readSynchronously(mf::DWORD streamIndex, mf::DWORD* actualStreamIndex,
                            mf::DWORD* streamFlags, mf::LONGLONG* timestamp,
                            mf::IMFSample** sample);

  const std::shared_ptr<ReaderCore> core_;
  std::uint64_t nextSyncFrame_ = 0;  // synchronous reads happen on the caller's thread
  LiveObject live_;
};

}  // namespace nrv::sim
