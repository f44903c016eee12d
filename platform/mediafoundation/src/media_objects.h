#pragma once
// The framework's small value objects: media types, samples with their one media buffer, and
// events.

#include <cstdint>
#include <optional>
#include <vector>

#include "attribute_store.h"
#include "nrv_mf/sim_camera_control.h"

namespace nrv::sim {

class MediaType final : public AttributeStoreBase<mf::IMFMediaType> {
 public:
  explicit MediaType(const SimMediaType& type);
  HRESULT GetMajorType(Guid* majorType) override;

  // The type as its attributes define it now; none when one of them is missing. Reads
  // bypass the forced failures: this is the framework looking at a type it was handed.
  std::optional<SimMediaType> describe() const;
};

com::ComPtr<mf::IMFMediaType> makeMediaType(const SimMediaType& type);

// describe() of a media type made by this framework; none for any other object.
std::optional<SimMediaType> describeMediaType(mf::IMFMediaType& type);

class MediaBuffer final : public com::ComObject<mf::IMFMediaBuffer> {
 public:
  explicit MediaBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  HRESULT Lock(mf::BYTE** data, mf::DWORD* maxLength, mf::DWORD* currentLength) override;
  HRESULT Unlock() override;
  HRESULT GetCurrentLength(mf::DWORD* length) override;
  HRESULT GetMaxLength(mf::DWORD* length) override;

 private:
  std::vector<std::uint8_t> bytes_;  // written before the buffer is shared, then only read
  LiveObject live_;
};

class Sample final : public com::ComObject<mf::IMFSample> {
 public:
  Sample(com::ComPtr<mf::IMFMediaBuffer> buffer, mf::LONGLONG time100ns)
      : buffer_(std::move(buffer)), time100ns_(time100ns) {}
  HRESULT GetBufferCount(mf::DWORD* count) override;
  HRESULT GetBufferByIndex(mf::DWORD index, mf::IMFMediaBuffer** buffer) override;
  HRESULT GetSampleTime(mf::LONGLONG* time100ns) override;

 private:
  com::ComPtr<mf::IMFMediaBuffer> buffer_;
  mf::LONGLONG time100ns_;
  LiveObject live_;
};

class MediaEvent final : public com::ComObject<mf::IMFMediaEvent> {
 public:
  MediaEvent(MediaEventType type, HRESULT status) : type_(type), status_(status) {}
  HRESULT GetType(MediaEventType* type) override;
  HRESULT GetStatus(HRESULT* status) override;

 private:
  MediaEventType type_;
  HRESULT status_;
  LiveObject live_;
};

}  // namespace nrv::sim
