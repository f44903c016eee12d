#include "camera_capture.h"

#include <chrono>
#include <cstring>

#include "camera_log.h"
#include "nrv_native_log/log_format.h"

namespace nrv::native {
namespace {

using com::ComPtr;
using com::HRESULT;
using L = LogLevel;

bool startFramework() {
  const HRESULT result = mf::MFStartup(mf::MF_VERSION, mf::MFSTARTUP_LITE);
  if (com::failed(result))
    logCamera(L::error, failureLine("MFStartup failed in NRV_Cam_CameraCapture", result));
  return com::succeeded(result);
}

// Unlocks a locked media buffer on every path out of the copy.
class BufferLock {
 public:
  explicit BufferLock(mf::IMFMediaBuffer& buffer) : buffer_(buffer) {}
  HRESULT lock() {
    const HRESULT result = buffer_.Lock(&data_, nullptr, &length_);
    locked_ = com::succeeded(result);
    return result;
  }
  HRESULT unlock() {
    locked_ = false;
    return buffer_.Unlock();
  }
  ~BufferLock() {
    if (locked_) buffer_.Unlock();
  }
  BufferLock(const BufferLock&) = delete;
  BufferLock& operator=(const BufferLock&) = delete;

  const mf::BYTE* data() const { return data_; }
  mf::DWORD length() const { return length_; }

 private:
  mf::IMFMediaBuffer& buffer_;
  mf::BYTE* data_ = nullptr;
  mf::DWORD length_ = 0;
  bool locked_ = false;
};

}  // namespace

CameraCapture::CameraCapture(std::recursive_mutex& deviceLock, ComPtr<mf::IMFActivate> activation,
                             std::uint32_t streamIndex, std::uint32_t mediaTypeIndex,
                             VideoStream* target, std::shared_ptr<CaptureLifetime> lifetime)
    : lifetime_(std::move(lifetime)),
      deviceLock_(deviceLock),
      activation_(std::move(activation)),
      streamIndex_(streamIndex),
      mediaTypeIndex_(mediaTypeIndex),
      target_(target),
      frameworkStarted_(startFramework()) {
  logCamera(L::info, "NRV_Cam_CameraCapture created");
}

// A started capture is never destroyed: its reader holds it as the callback until stop()
// releases the reader. So there is nothing to stop here, and the device lock (which belongs to
// the manager) is not touched.
CameraCapture::~CameraCapture() {
  if (frameworkStarted_) {
    const HRESULT result = mf::MFShutdown();
    if (com::failed(result)) {
      logCamera(L::error, failureLine("MFShutdown failed in ~NRV_Cam_CameraCapture", result));
    }
  }
  logCamera(L::info, "NRV_Cam_CameraCapture destroyed");
  lifetime_->markEnded();
}

nrv_cam_result_e CameraCapture::start() {
  std::lock_guard lock(deviceLock_);
  const nrv_cam_result_e result = startLocked();
  // A start that fails half way gives the device back, so that neither the device nor this
  // object (which the reader holds as its callback) is left behind.
  if (result != cr_ok) releaseDevice();
  return result;
}

nrv_cam_result_e CameraCapture::startLocked() {
  const auto fail = [](std::string_view what, HRESULT result,
                       std::source_location where = std::source_location::current()) {
    logCamera(L::error, failureLine(what, result, where));
    return cr_error;
  };
  HRESULT result = activation_->ActivateObject(mf::IMFMediaSource::iid, mediaSource_.putVoid());
  if (com::failed(result)) return fail("Failed to activate media source", result);

  ComPtr<mf::IMFAttributes> attributes;
  result = mf::MFCreateAttributes(attributes.put(), 2);
  if (com::failed(result)) return fail("Failed to create attributes for source reader", result);
  result = attributes->SetUINT32(mf::MF_READWRITE_DISABLE_CONVERTERS, 1);
  if (com::failed(result)) return fail("Failed to set disable converters on source reader", result);
  result = attributes->SetUnknown(mf::MF_SOURCE_READER_ASYNC_CALLBACK,
                                  static_cast<mf::IMFSourceReaderCallback*>(this));
  if (com::failed(result)) return fail("Failed to set async m_fCallback on source reader", result);
  result = mf::MFCreateSourceReaderFromMediaSource(mediaSource_.get(), attributes.get(),
                                                   sourceReader_.put());
  if (com::failed(result)) return fail("Failed to create source reader", result);

  result = sourceReader_->SetStreamSelection(mf::MF_SOURCE_READER_ALL_STREAMS, 0);
  if (com::succeeded(result)) result = sourceReader_->SetStreamSelection(streamIndex_, 1);
  if (com::failed(result)) return fail("Failed to set stream selection", result);

  const auto invalidStream = [] {
    logCamera(L::error, "Invalid stream number");
    return cr_invalid_stream_index;
  };
  ComPtr<mf::IMFMediaType> type;
  result = sourceReader_->GetNativeMediaType(streamIndex_, mediaTypeIndex_, type.put());
  if (result == mf::MF_E_INVALIDSTREAMNUMBER) return invalidStream();
  if (result == mf::MF_E_NO_MORE_TYPES) {
    logCamera(L::error, "Invalid type index");
    return cr_invalid_media_type;
  }
  if (com::failed(result)) return fail("Failed to get native media type", result);
  result = sourceReader_->SetCurrentMediaType(streamIndex_, nullptr, type.get());
  if (result == mf::MF_E_INVALIDSTREAMNUMBER) return invalidStream();
  if (result == mf::MF_E_INVALIDMEDIATYPE) {
    logCamera(L::error, "Invalid media type");
    return cr_invalid_media_type;
  }
  if (com::failed(result)) return fail("Failed to set current media type", result);

  result = sourceReader_->ReadSample(streamIndex_, 0, nullptr, nullptr, nullptr, nullptr);
  if (result == mf::MF_E_INVALIDSTREAMNUMBER) return invalidStream();
  logCamera(L::info, "ReadSample called");
  if (com::failed(result)) return fail("Failed to initiate async read sample", result);
  started_ = true;
  return cr_ok;
}

void CameraCapture::releaseDevice() {
  sourceReader_.reset();
  if (mediaSource_) activation_->ShutdownObject();
  mediaSource_.reset();
  started_ = false;
}

nrv_cam_result_e CameraCapture::stop() {
  std::lock_guard lock(deviceLock_);
  if (!started_) {
    logCamera(L::error, "Can't stop capture if it is not running");
    return cr_capture_not_running;
  }
  const HRESULT result = sourceReader_->Flush(streamIndex_);
  if (com::succeeded(result)) {
    logCamera(L::info, "Flushed source reader");
  } else {
    logCamera(L::error, failureLine("Failed to flush source reader", result));
  }
  releaseDevice();
  endDelivery(cr_capture_not_running);
  return cr_ok;
}

nrv_cam_result_e CameraCapture::waitReceiveFrame(std::uint32_t timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::unique_lock lock(frameMutex_);
  waiting_ = true;
  frameSignal_.wait_until(lock, deadline, [this] { return frameReady_ || deliveryEnded_; });
  if (frameReady_.exchange(false)) {
    waiting_ = false;
    return cr_frame_ready;
  }
  // No further frame can come: say why instead of timing out for ever.
  if (deliveryEnded_) {
    waiting_ = false;
    return *deliveryEnded_;
  }
  return cr_frame_timeout;  // still waiting: a frame arriving now is kept for the next call
}

void CameraCapture::endDelivery(nrv_cam_result_e result) {
  {
    std::lock_guard lock(frameMutex_);
    if (!deliveryEnded_) deliveryEnded_ = result;
  }
  frameSignal_.notify_all();
}

bool CameraCapture::handOver(mf::IMFSample& sample) {
  ComPtr<mf::IMFMediaBuffer> buffer;
  HRESULT result = sample.GetBufferByIndex(0, buffer.put());
  if (com::failed(result)) {
    logCamera(L::error, failureLine("Failed to get buffer by index", result));
    return false;
  }
  BufferLock locked(*buffer);
  result = locked.lock();
  if (com::failed(result)) {
    logCamera(L::error, failureLine("Failed to lock buffer", result));
    return false;
  }
  {
    std::lock_guard lock(frameMutex_);
    // Checked again under the frame lock: the caller may have taken the last frame meanwhile
    // and be reading the buffer now.
    if (waiting_) {
      if (target_->capacityBytes < locked.length()) {
        logCamera(L::error, formatMessage("TargetFrameBuffer [{}] is smaller than MediaBuffer [{}]",
                                          target_->capacityBytes, locked.length()));
        return false;
      }
      std::memcpy(target_->data, locked.data(), locked.length());
      frameReady_ = true;
      frameSignal_.notify_all();
    }
  }
  result = locked.unlock();
  if (com::failed(result)) {
    logCamera(L::error, failureLine("Failed to unlock buffer", result));
    return false;
  }
  return true;
}

HRESULT CameraCapture::OnReadSample(HRESULT status, mf::DWORD /*streamIndex*/,
                                    mf::DWORD streamFlags, mf::LONGLONG /*timestamp*/,
                                    mf::IMFSample* sample) {
  try {
    if (com::failed(status)) {
      logCamera(L::error, failureLine("An error occured, while reading a sample", status));
    }
    if (streamFlags & mf::MF_SOURCE_READERF_ERROR) {
      logCamera(L::error, "An error occured, while reading a sample");
      endDelivery(cr_error);
      stop();
      return com::E_FAIL;
    }
    if (streamFlags & mf::MF_SOURCE_READERF_ENDOFSTREAM) {
      logCamera(L::info, "End of stream reached");
      stop();
      return com::S_OK;
    }
    if (streamFlags & mf::MF_SOURCE_READERF_STREAMTICK) logCamera(L::info, "Stream Tick");

    std::lock_guard lock(deviceLock_);
    // Stopped meanwhile: the caller's buffer may already be gone, and there is no reader.
    if (!started_) return com::S_OK;
    if (com::succeeded(status) && sample != nullptr && waiting_ && !handOver(*sample)) {
      endDelivery(cr_error);
      return com::E_FAIL;
    }
    const HRESULT result =
        sourceReader_->ReadSample(streamIndex_, 0, nullptr, nullptr, nullptr, nullptr);
    if (com::failed(result)) {
      logCamera(L::error, failureLine("Failed to read sample", result));
      endDelivery(cr_error);
    }
    return com::S_OK;
  } catch (...) {
    endDelivery(cr_error);
    return com::E_UNEXPECTED;
  }
}

HRESULT CameraCapture::OnFlush(mf::DWORD /*streamIndex*/) { return com::S_OK; }

HRESULT CameraCapture::OnEvent(mf::DWORD streamIndex, mf::IMFMediaEvent* event) {
  if (event == nullptr) return com::E_POINTER;
  HRESULT status = com::S_OK;
  HRESULT result = event->GetStatus(&status);
  if (com::failed(result)) {
    logCamera(L::error, failureLine("Failed to get event status", result));
    return result;
  }
  mf::MediaEventType type = 0;
  result = event->GetType(&type);
  if (com::failed(result)) {
    logCamera(L::error, failureLine("Failed to get event type", result));
    return result;
  }
  logCamera(L::info,
            formatMessage("SourceReader Event:\n\tstream: [{}]\n\thr: [{}]{}\n\ttype: [{}]",
                          streamIndex, status, resultText(status), type));
  return com::S_OK;
}

}  // namespace nrv::native
