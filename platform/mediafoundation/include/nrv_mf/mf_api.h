/*
 * Declares the calls and interfaces that take a camera client from startup to frames. After
 * MFStartup, the client puts a source type in an attribute store, passes it to
 * MFEnumDeviceSources, and activates one of the returned objects into a media source. A source
 * reader is then built on that source, with the client's callback in its attributes. Each
 * ReadSample asks for one result, which arrives at OnReadSample, so a client that wants a steady
 * flow must ask again after each one. Errors travel as HRESULT values, and objects are handed out
 * through out-pointers.
 */
#pragma once
// The media framework as the camera library uses it: capture-device enumeration, activation
// into a media source, a source reader that reads native media types and delivers samples to an
// asynchronous callback, media types as attribute stores, samples with media buffers, events.
// Written for this project on the mini-COM layer; only what the library calls is here.

#include <cstdint>

#include "nrv_com/com.h"

namespace nrv::mf {

using com::Guid;
using com::HRESULT;
using com::Iid;
using com::IUnknown;

using DWORD = std::uint32_t;
using UINT32 = std::uint32_t;
using UINT64 = std::uint64_t;
using LONGLONG = std::int64_t;
using BYTE = std::uint8_t;
using BOOL = std::int32_t;
using ULONG = std::uint32_t;
using LPWSTR = char16_t*;
using LPCWSTR = const char16_t*;
using MediaEventType = DWORD;

// ---- Versions, flags, special stream numbers ----------------------------------------------
inline constexpr ULONG MF_VERSION = 0x00020070;
inline constexpr DWORD MFSTARTUP_NOSOCKET = 0x1;
// Lite startup is the same bit as the no-socket flag, so the two cannot be told apart.
inline constexpr DWORD MFSTARTUP_LITE = MFSTARTUP_NOSOCKET;
inline constexpr DWORD MFSTARTUP_FULL = 0;

inline constexpr DWORD MF_SOURCE_READER_ALL_STREAMS = 0xFFFFFFFE;
// Shares its value with MF_SOURCE_READER_ALL_STREAMS; which one is meant follows from the call
// that receives it.
inline constexpr DWORD MF_SOURCE_READER_ANY_STREAM = 0xFFFFFFFE;
inline constexpr DWORD MF_SOURCE_READER_FIRST_VIDEO_STREAM = 0xFFFFFFFC;

// Stream flags of a read result.
inline constexpr DWORD MF_SOURCE_READERF_ERROR = 0x1;
// The stream flags are separate bits and can arrive combined, so test them with a mask, not with
// equality: an error together with end of stream is 0x3.
inline constexpr DWORD MF_SOURCE_READERF_ENDOFSTREAM = 0x2;
inline constexpr DWORD MF_SOURCE_READERF_STREAMTICK = 0x100;

// Event types the simulated devices send.
inline constexpr MediaEventType MEError = 1;
inline constexpr MediaEventType MEVideoCaptureDeviceRemoved = 800;
inline constexpr MediaEventType MEVideoCaptureDevicePreempted = 801;

// ---- Results -------------------------------------------------------------------------------
inline constexpr HRESULT MF_E_INVALIDREQUEST = com::makeResult(0xC00D36B2);
inline constexpr HRESULT MF_E_INVALIDSTREAMNUMBER = com::makeResult(0xC00D36B3);
inline constexpr HRESULT MF_E_INVALIDMEDIATYPE = com::makeResult(0xC00D36B4);
// Ends an enumeration of native types: the type index has run past the last one, which is not a
// fault of the device.
inline constexpr HRESULT MF_E_NO_MORE_TYPES = com::makeResult(0xC00D36B9);
inline constexpr HRESULT MF_E_INVALIDTYPE = com::makeResult(0xC00D36BC);
inline constexpr HRESULT MF_E_ATTRIBUTENOTFOUND = com::makeResult(0xC00D36E6);
inline constexpr HRESULT MF_E_SHUTDOWN = com::makeResult(0xC00D3E85);
inline constexpr HRESULT MF_E_UNSUPPORTED_FORMAT = com::makeResult(0xC00D3E98);
inline constexpr HRESULT MF_E_PLATFORM_NOT_INITIALIZED = com::makeResult(0xC00D36E2);
inline constexpr HRESULT MF_E_BAD_STARTUP_VERSION = com::makeResult(0xC00D36E3);

// ---- Identifiers ---------------------------------------------------------------------------
// Subtypes named by a four-character code or a number share the base identifier
// XXXXXXXX-0000-0010-8000-00AA00389B71; a four-character code keeps its first character in the
// lowest byte of the first field.
constexpr Guid mfBaseSubtype(std::uint32_t firstField) {
  // A numeric subtype lands in the first field as it is: 20 gives
  // 00000014-0000-0010-8000-00AA00389B71.
  return Guid{firstField, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
}
// The array parameter accepts exactly four characters plus the terminator, so a literal of another
// length does not compile. "YUY2" becomes 0x32595559. Going through unsigned char keeps a
// character above 0x7F from being sign-extended over the other bytes.
constexpr std::uint32_t mfFourCc(const char (&code)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[3])) << 24;
}

// Major types use the same scheme as subtypes, so "vids" gives a first field of 0x73646976.
inline constexpr Guid MFMediaType_Video = mfBaseSubtype(mfFourCc("vids"));
inline constexpr Guid MFMediaType_Audio = mfBaseSubtype(mfFourCc("auds"));
inline constexpr Guid MFVideoFormat_RGB24 = mfBaseSubtype(20);
inline constexpr Guid MFVideoFormat_RGB32 = mfBaseSubtype(22);
inline constexpr Guid MFVideoFormat_YUY2 = mfBaseSubtype(mfFourCc("YUY2"));
inline constexpr Guid MFVideoFormat_UYVY = mfBaseSubtype(mfFourCc("UYVY"));
inline constexpr Guid MFVideoFormat_NV12 = mfBaseSubtype(mfFourCc("NV12"));
inline constexpr Guid MFVideoFormat_MJPG = mfBaseSubtype(mfFourCc("MJPG"));
inline constexpr Guid MFVideoFormat_H264 = mfBaseSubtype(mfFourCc("H264"));

// Attribute keys.
inline constexpr Guid MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE = {
    0xC60AC5FE, 0x252A, 0x478F, {0xA0, 0xEF, 0xBC, 0x8F, 0xA5, 0xF7, 0xCA, 0xD3}};
// This is a value, not a key: it is stored under MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE to ask for
// video capture devices, and each device activation carries it there too.
inline constexpr Guid MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_GUID = {
    0x8AC3587A, 0x4AE7, 0x42D8, {0x99, 0xE0, 0x0A, 0x60, 0x13, 0xEE, 0xF9, 0x0F}};
inline constexpr Guid MF_DEVSOURCE_ATTRIBUTE_FRIENDLY_NAME = {
    0x60D0E559, 0x52F8, 0x4FA2, {0xBB, 0xCE, 0xAC, 0xDB, 0x34, 0xA8, 0xEC, 0x01}};
inline constexpr Guid MF_DEVSOURCE_ATTRIBUTE_SOURCE_TYPE_VIDCAP_SYMBOLIC_LINK = {
    0x3B6E5B80, 0x1A4F, 0x4E4C, {0x93, 0x0B, 0x4C, 0x2D, 0x6E, 0x51, 0x7A, 0x0C}};
inline constexpr Guid MF_READWRITE_DISABLE_CONVERTERS = {
    0x98D5B065, 0x1374, 0x4847, {0x8D, 0x5D, 0x31, 0x52, 0x0F, 0xEE, 0x71, 0x56}};
// The value is the callback object itself, stored with SetUnknown. It has to be in the attributes
// before the reader is created, since that is when the reader becomes asynchronous.
inline constexpr Guid MF_SOURCE_READER_ASYNC_CALLBACK = {
    0x1E3DBEAC, 0xBB43, 0x4C35, {0xB5, 0x07, 0xCD, 0x64, 0x44, 0x64, 0xC9, 0x65}};
inline constexpr Guid MF_MT_MAJOR_TYPE = {
    0x48EBA18E, 0xF8C9, 0x4687, {0xBF, 0x11, 0x0A, 0x74, 0xC9, 0xF9, 0x6A, 0x8F}};
inline constexpr Guid MF_MT_SUBTYPE = {
    0xF7E34C9A, 0x42E8, 0x4714, {0xB7, 0x4B, 0xCB, 0x29, 0xD7, 0x2C, 0x35, 0xE5}};
// Media Foundation packs the size into one 64-bit value, width in the high half and height in the
// low half: 1920x1080 is 0x0000078000000438.
inline constexpr Guid MF_MT_FRAME_SIZE = {
    0x1652C33D, 0xD6B2, 0x4012, {0xB8, 0x34, 0x72, 0x03, 0x08, 0x49, 0xA3, 0x7D}};
// Packed like the frame size, numerator high and denominator low: 30000/1001 is
// 0x00007530000003E9. Check the denominator for 0 before dividing.
inline constexpr Guid MF_MT_FRAME_RATE = {
    0xC459A2E8, 0x3D2C, 0x4E44, {0xB1, 0x32, 0xFE, 0xE5, 0x15, 0x6C, 0x7B, 0xB0}};

// ---- Interfaces ----------------------------------------------------------------------------
struct IMFAttributes : IUnknown {
  static constexpr Iid iid = Guid::parse("{9A1F6B21-5E0C-4B6F-8E4D-216C103E5B01}");

  // Getters do not convert: in the simulated store, a value set as 64 bits and read with GetUINT32
  // yields MF_E_INVALIDTYPE.
  virtual HRESULT GetUINT32(const Guid& key, UINT32* value) = 0;
  virtual HRESULT GetUINT64(const Guid& key, UINT64* value) = 0;
  virtual HRESULT GetGUID(const Guid& key, Guid* value) = 0;
  // The string is allocated with CoTaskMemAlloc; the caller frees it with CoTaskMemFree.
  virtual HRESULT GetAllocatedString(const Guid& key, LPWSTR* value, UINT32* length) = 0;
  // On success the caller owns a reference to the returned interface and must release it.
  virtual HRESULT GetUnknown(const Guid& key, const Iid& interfaceId, void** object) = 0;
  virtual HRESULT SetUINT32(const Guid& key, UINT32 value) = 0;
  virtual HRESULT SetUINT64(const Guid& key, UINT64 value) = 0;
  virtual HRESULT SetGUID(const Guid& key, const Guid& value) = 0;
  virtual HRESULT SetString(const Guid& key, LPCWSTR value) = 0;
  virtual HRESULT SetUnknown(const Guid& key, IUnknown* value) = 0;
  virtual HRESULT GetCount(UINT32* count) = 0;

 protected:
  // The protected destructor stops callers from deleting through an interface pointer; they give
  // up an object with Release. The other interfaces here follow the same rule.
  ~IMFAttributes() = default;
};

struct IMFMediaType : IMFAttributes {
  // Hides the iid inherited from IMFAttributes; without it, IMFMediaType::iid would silently name
  // the base interface.
  static constexpr Iid iid = Guid::parse("{9A1F6B21-5E0C-4B6F-8E4D-216C103E5B02}");

  virtual HRESULT GetMajorType(Guid* majorType) = 0;

 protected:
  ~IMFMediaType() = default;
};

struct IMFActivate : IMFAttributes {
  static constexpr Iid iid = Guid::parse("{9A1F6B21-5E0C-4B6F-8E4D-216C103E5B03}");

  // Repeated calls on one simulated activation return the same source until ShutdownObject or
  // DetachObject lets go of it.
  virtual HRESULT ActivateObject(const Iid& interfaceId, void** object) = 0;
  virtual HRESULT ShutdownObject() = 0;
  // Lets go of the source without shutting it down, for a caller that keeps using it and will call
  // Shutdown itself.
  virtual HRESULT DetachObject() = 0;

 protected:
  ~IMFActivate() = default;
};

struct IMFMediaSource : IUnknown {
  static constexpr Iid iid = Guid::parse("{9A1F6B21-5E0C-4B6F-8E4D-216C103E5B04}");

  virtual HRESULT Shutdown() = 0;

 protected:
  ~IMFMediaSource() = default;
};

struct IMFMediaBuffer : IUnknown {
  static constexpr Iid iid = Guid::parse("{9A1F6B21-5E0C-4B6F-8E4D-216C103E5B05}");

  // Pair each successful Lock with an Unlock; the data pointer is valid between the two. Just the
  // first currentLength bytes hold data, while maxLength is the capacity.
  virtual HRESULT Lock(BYTE** data, DWORD* maxLength, DWORD* currentLength) = 0;
  virtual HRESULT Unlock() = 0;
  virtual HRESULT GetCurrentLength(DWORD* length) = 0;
  virtual HRESULT GetMaxLength(DWORD* length) = 0;

 protected:
  ~IMFMediaBuffer() = default;
};

struct IMFSample : IUnknown {
  static constexpr Iid iid = Guid::parse("{9A1F6B21-5E0C-4B6F-8E4D-216C103E5B06}");

  virtual HRESULT GetBufferCount(DWORD* count) = 0;
  virtual HRESULT GetBufferByIndex(DWORD index, IMFMediaBuffer** buffer) = 0;
  // Counted in units of 100 ns, so one second is 10,000,000 and a frame at 30 fps lasts about
  // 333,333.
  virtual HRESULT GetSampleTime(LONGLONG* time100ns) = 0;

 protected:
  ~IMFSample() = default;
};

struct IMFMediaEvent : IUnknown {
  static constexpr Iid iid = Guid::parse("{9A1F6B21-5E0C-4B6F-8E4D-216C103E5B07}");

  virtual HRESULT GetType(MediaEventType* type) = 0;
  // Two results are involved: the return value tells whether the query worked, and the out value
  // is the status the event reports.
  virtual HRESULT GetStatus(HRESULT* status) = 0;

 protected:
  ~IMFMediaEvent() = default;
};

struct IMFSourceReaderCallback : IUnknown {
  static constexpr Iid iid = Guid::parse("{DEEC8D99-FA1D-4D82-842C-2C8969944867}");

  // The sample is null when an error, end of stream or stream tick is reported, so check it as
  // well as the status. Calls come on the framework's thread; take a reference to keep the sample
  // after returning.
  virtual HRESULT OnReadSample(HRESULT status, DWORD streamIndex, DWORD streamFlags,
                               LONGLONG timestamp, IMFSample* sample) = 0;
  virtual HRESULT OnFlush(DWORD streamIndex) = 0;
  virtual HRESULT OnEvent(DWORD streamIndex, IMFMediaEvent* event) = 0;

 protected:
  ~IMFSourceReaderCallback() = default;
};

struct IMFSourceReader : IUnknown {
  static constexpr Iid iid = Guid::parse("{9A1F6B21-5E0C-4B6F-8E4D-216C103E5B08}");

  virtual HRESULT GetStreamSelection(DWORD streamIndex, BOOL* selected) = 0;
  virtual HRESULT SetStreamSelection(DWORD streamIndex, BOOL selected) = 0;
  // List the types by raising typeIndex from 0 until MF_E_NO_MORE_TYPES comes back.
  virtual HRESULT GetNativeMediaType(DWORD streamIndex, DWORD typeIndex, IMFMediaType** type) = 0;
  virtual HRESULT GetCurrentMediaType(DWORD streamIndex, IMFMediaType** type) = 0;
  virtual HRESULT SetCurrentMediaType(DWORD streamIndex, DWORD* reserved, IMFMediaType* type) = 0;
  // With an asynchronous callback every out-pointer must be null and the result arrives
  // through OnReadSample; without one the reader cannot read in this framework.
  virtual HRESULT ReadSample(DWORD streamIndex, DWORD controlFlags, DWORD* actualStreamIndex,
                             DWORD* streamFlags, LONGLONG* timestamp, IMFSample** sample) = 0;
  // With an asynchronous callback, completion is signalled by OnFlush, so the return of this call
  // does not mean that the flush has finished.
  virtual HRESULT Flush(DWORD streamIndex) = 0;

 protected:
  ~IMFSourceReader() = default;
};

// ---- Functions -----------------------------------------------------------------------------
// Plain functions of the framework runtime (bin/libnrv_mediafoundation.so).
HRESULT MFStartup(ULONG version, DWORD flags);
// Balances one successful MFStartup; startups are counted, so each needs its own shutdown.
HRESULT MFShutdown();
// initialSize is a starting capacity, not a limit on the number of attributes.
HRESULT MFCreateAttributes(IMFAttributes** attributes, UINT32 initialSize);
// Lists the capture devices that match the source type set in `attributes`; the array and each
// activation object's reference belong to the caller (free the array with CoTaskMemFree).
HRESULT MFEnumDeviceSources(IMFAttributes* attributes, IMFActivate*** sources, UINT32* count);
HRESULT MFCreateSourceReaderFromMediaSource(IMFMediaSource* source, IMFAttributes* attributes,
                                            IMFSourceReader** reader);

}  // namespace nrv::mf
