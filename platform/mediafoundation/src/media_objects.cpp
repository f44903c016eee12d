/*
 * Turns plain descriptions, bytes and status codes into reference-counted framework objects and
 * hands their contents out through COM-style getters. A media type lives as four attributes, which
 * the constructor writes and describe() decodes again, so later attribute changes show up in the
 * description. Methods that both take an out pointer and consult forcedResult check the pointer
 * first, so a null argument does not use up a planned failure.
 */
#include "media_objects.h"

namespace nrv::sim {
namespace {

// 1920 and 1080 become 1920 * 2^32 + 1080. The upper half is widened before the shift, because
// shifting a 32-bit value by 32 is undefined.
constexpr std::uint64_t packHalves(std::uint32_t upper, std::uint32_t lower) {
  return std::uint64_t{upper} << 32 | lower;
}

}  // namespace

MediaType::MediaType(const SimMediaType& type) {
  set(mf::MF_MT_MAJOR_TYPE, type.majorType);
  set(mf::MF_MT_SUBTYPE, type.subtype);
  set(mf::MF_MT_FRAME_SIZE, packHalves(type.width, type.height));
  set(mf::MF_MT_FRAME_RATE, packHalves(type.frameRateNumerator, type.frameRateDenominator));
}

HRESULT MediaType::GetMajorType(Guid* majorType) { return get(mf::MF_MT_MAJOR_TYPE, majorType); }

com::ComPtr<mf::IMFMediaType> makeMediaType(const SimMediaType& type) {
  return com::makeComObject<MediaType>(type);
}

std::optional<SimMediaType> MediaType::describe() const {
  SimMediaType described;
  std::uint64_t size = 0, rate = 0;
  if (com::failed(get(mf::MF_MT_MAJOR_TYPE, &described.majorType)) ||
      com::failed(get(mf::MF_MT_SUBTYPE, &described.subtype)) ||
      com::failed(get(mf::MF_MT_FRAME_SIZE, &size)) ||
      com::failed(get(mf::MF_MT_FRAME_RATE, &rate))) {
    return std::nullopt;
  }
  described.width = static_cast<std::uint32_t>(size >> 32);
  // The cast keeps the low 32 bits, which drops the width stored above them.
  described.height = static_cast<std::uint32_t>(size);
  described.frameRateNumerator = static_cast<std::uint32_t>(rate >> 32);
  described.frameRateDenominator = static_cast<std::uint32_t>(rate);
  return described;
}

std::optional<SimMediaType> describeMediaType(mf::IMFMediaType& type) {
  const auto* ours = dynamic_cast<const MediaType*>(&type);
  return ours ? ours->describe() : std::nullopt;
}

// Hands out a pointer into bytes_ itself. It stays valid while the buffer object lives, since no
// method resizes bytes_; no lock count is kept, so Unlock has nothing to undo.
HRESULT MediaBuffer::Lock(mf::BYTE** data, mf::DWORD* maxLength, mf::DWORD* currentLength) {
  if (data == nullptr) return com::E_POINTER;
  // S_OK is zero, so only a nonzero forced result ends the call here.
  if (const HRESULT forced = forcedResult(SimCall::bufferLock)) return forced;
  *data = bytes_.data();
  if (maxLength != nullptr) *maxLength = static_cast<mf::DWORD>(bytes_.size());
  if (currentLength != nullptr) *currentLength = static_cast<mf::DWORD>(bytes_.size());
  return com::S_OK;
}

HRESULT MediaBuffer::Unlock() { return forcedResult(SimCall::bufferUnlock); }

HRESULT MediaBuffer::GetCurrentLength(mf::DWORD* length) {
  if (length == nullptr) return com::E_POINTER;
  *length = static_cast<mf::DWORD>(bytes_.size());
  return com::S_OK;
}

// The buffer has no spare capacity, so both lengths are the size of bytes_.
HRESULT MediaBuffer::GetMaxLength(mf::DWORD* length) { return GetCurrentLength(length); }

HRESULT Sample::GetBufferCount(mf::DWORD* count) {
  if (count == nullptr) return com::E_POINTER;
  *count = 1;
  return com::S_OK;
}

// The caller gets a reference of its own: copying buffer_ adds one and detach() hands it over,
// while the sample keeps its own. When the call fails after the pointer check, *buffer is null.
HRESULT Sample::GetBufferByIndex(mf::DWORD index, mf::IMFMediaBuffer** buffer) {
  if (buffer == nullptr) return com::E_POINTER;
  *buffer = nullptr;
  if (const HRESULT forced = forcedResult(SimCall::sampleGetBufferByIndex)) return forced;
  if (index != 0) return com::E_INVALIDARG;
  *buffer = com::ComPtr<mf::IMFMediaBuffer>(buffer_).detach();
  return com::S_OK;
}

HRESULT Sample::GetSampleTime(mf::LONGLONG* time100ns) {
  if (time100ns == nullptr) return com::E_POINTER;
  *time100ns = time100ns_;
  return com::S_OK;
}

HRESULT MediaEvent::GetType(MediaEventType* type) {
  if (type == nullptr) return com::E_POINTER;
  if (const HRESULT forced = forcedResult(SimCall::eventGetType)) return forced;
  *type = type_;
  return com::S_OK;
}

HRESULT MediaEvent::GetStatus(HRESULT* status) {
  if (status == nullptr) return com::E_POINTER;
  if (const HRESULT forced = forcedResult(SimCall::eventGetStatus)) return forced;
  *status = status_;
  return com::S_OK;
}

}  // namespace nrv::sim
