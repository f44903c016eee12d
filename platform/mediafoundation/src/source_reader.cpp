/*
 * Implements the reader's interface as a thin layer over a ReaderCore, which answers for stream
 * selection, current types and pending reads. Most calls let a forced result replace the answer
 * before the core's state is consulted. ReadSample splits by mode: with a callback the request
 * goes to the core and the answer arrives later; without one the sample is made at once on the
 * calling thread. Media types cross the interface as objects built from, or described back into,
 * SimMediaType values.
 */
#include "source_reader.h"

#include "media_objects.h"

namespace nrv::sim {

SourceReader::SourceReader(com::ComPtr<MediaSource> source,
                           com::ComPtr<mf::IMFSourceReaderCallback> callback)
    : core_(std::make_shared<ReaderCore>(std::move(source), std::move(callback))) {}

// The core is shared, so another holder may keep it alive after the reader is gone. Closing it
// here ties the end of reading to the reader's own release.
SourceReader::~SourceReader() { core_->close(); }

HRESULT SourceReader::GetStreamSelection(mf::DWORD streamIndex, mf::BOOL* selected) {
  if (selected == nullptr) return com::E_POINTER;
  // The output is written whatever the result, so it reads as not selected if the core leaves this
  // value untouched.
  bool value = false;
  const HRESULT result = core_->selection(streamIndex, value);
  *selected = value;
  return result;
}

HRESULT SourceReader::SetStreamSelection(mf::DWORD streamIndex, mf::BOOL selected) {
  // Any nonzero result ends the call here; S_OK is zero and so means that nothing is forced.
  if (const HRESULT forced = forcedResult(SimCall::setStreamSelection)) return forced;
  if (core_->sourceShutDown()) return mf::MF_E_SHUTDOWN;
  return core_->setSelection(streamIndex, selected != 0);
}

HRESULT SourceReader::GetNativeMediaType(mf::DWORD streamIndex, mf::DWORD typeIndex,
                                         mf::IMFMediaType** type) {
  if (type == nullptr) return com::E_POINTER;
  *type = nullptr;
  if (const HRESULT forced = forcedResult(SimCall::getNativeMediaType)) return forced;
  if (core_->sourceShutDown()) return mf::MF_E_SHUTDOWN;
  if (!core_->validStream(streamIndex)) return mf::MF_E_INVALIDSTREAMNUMBER;
  // The stream number has to be checked first, since this indexing has no bounds check. Running
  // past the last type is how a caller finds the end: with two native types, 0 and 1 succeed and 2
  // gives MF_E_NO_MORE_TYPES.
  const auto& natives = core_->camera().streams[streamIndex].mediaTypes;
  if (typeIndex >= natives.size()) return mf::MF_E_NO_MORE_TYPES;
  *type = makeMediaType(natives[typeIndex]).detach();
  return com::S_OK;
}

HRESULT SourceReader::GetCurrentMediaType(mf::DWORD streamIndex, mf::IMFMediaType** type) {
  if (type == nullptr) return com::E_POINTER;
  *type = nullptr;
  SimMediaType current;
  if (const HRESULT result = core_->currentType(streamIndex, current); com::failed(result)) {
    return result;
  }
  *type = makeMediaType(current).detach();
  return com::S_OK;
}

HRESULT SourceReader::SetCurrentMediaType(mf::DWORD streamIndex, mf::DWORD* reserved,
                                          mf::IMFMediaType* type) {
  if (reserved != nullptr) return com::E_INVALIDARG;
  if (type == nullptr) return com::E_POINTER;
  if (const HRESULT forced = forcedResult(SimCall::setCurrentMediaType)) return forced;
  if (core_->sourceShutDown()) return mf::MF_E_SHUTDOWN;
  if (!core_->validStream(streamIndex)) return mf::MF_E_INVALIDSTREAMNUMBER;
  // This only turns the object into a plain description; whether the described type suits the
  // stream is for the core to decide.
  const std::optional<SimMediaType> described = describeMediaType(*type);
  if (!described) return mf::MF_E_INVALIDMEDIATYPE;
  return core_->setCurrentType(streamIndex, *described);
}

HRESULT SourceReader::ReadSample(mf::DWORD streamIndex, mf::DWORD controlFlags,
                                 mf::DWORD* actualStreamIndex, mf::DWORD* streamFlags,
                                 mf::LONGLONG* timestamp, mf::IMFSample** sample) {
  if (const HRESULT forced = forcedResult(SimCall::readSample)) return forced;
  if (controlFlags != 0) return com::E_INVALIDARG;
  if (!core_->isAsync()) {
    return readSynchronously(streamIndex, actualStreamIndex, streamFlags, timestamp, sample);
  }
  // In asynchronous mode the answer comes through the callback only.
  if (actualStreamIndex || streamFlags || timestamp || sample) return com::E_INVALIDARG;
  return core_->requestRead(streamIndex);
}

HRESULT SourceReader::readSynchronously(mf::DWORD streamIndex, mf::DWORD* actualStreamIndex,
                                        mf::DWORD* streamFlags, mf::LONGLONG* timestamp,
                                        mf::IMFSample** sample) {
  // The flags and the sample are required here, while the stream index and the timestamp may be
  // null and are then skipped.
  if (!streamFlags || !sample) return com::E_POINTER;
  *sample = nullptr;
  if (core_->sourceShutDown()) return mf::MF_E_SHUTDOWN;
  bool selected = false;
  if (const HRESULT result = core_->selection(streamIndex, selected); com::failed(result)) {
    return result;
  }
  if (!selected) return mf::MF_E_INVALIDREQUEST;
  SimMediaType type;
  core_->currentType(streamIndex, type);
  // A frame number is taken only after the checks have passed, so refused reads leave no gap. All
  // streams of the reader share the one counter.
  com::ComPtr<mf::IMFSample> made = ReaderCore::makeSample(type, nextSyncFrame_++, SampleOptions{});
  if (actualStreamIndex) *actualStreamIndex = streamIndex;
  *streamFlags = 0;
  if (timestamp) made->GetSampleTime(timestamp);
  *sample = made.detach();
  return com::S_OK;
}

HRESULT SourceReader::Flush(mf::DWORD streamIndex) {
  if (const HRESULT forced = forcedResult(SimCall::flush)) return forced;
  // The all-streams value is not a stream number of its own, so it must be let through before
  // validStream is asked.
  if (streamIndex != mf::MF_SOURCE_READER_ALL_STREAMS && !core_->validStream(streamIndex)) {
    return mf::MF_E_INVALIDSTREAMNUMBER;
  }
  core_->flush(streamIndex);
  return com::S_OK;
}

}  // namespace nrv::sim
