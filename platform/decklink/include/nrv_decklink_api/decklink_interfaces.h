#pragma once
// The COM interfaces of the DeckLink API stand-in, as the capture library calls them. The
// simulated driver implements them; the library implements the two callback interfaces.

#include <cstdint>

#include "nrv_com/bstr.h"
#include "nrv_com/guid.h"
#include "nrv_com/unknown.h"
#include "nrv_decklink_api/decklink_codes.h"

namespace nrv::decklink {

using com::BSTR;
using com::Guid;
using com::HRESULT;
using com::Iid;
using com::IUnknown;

// The class that CoCreateInstance makes to walk the installed devices.
inline constexpr com::Clsid kIteratorClass = Guid::parse("{BA6C6F44-6DA5-4DCE-94AA-EE2D1372A676}");

#define NRV_DECKLINK_INTERFACE_END(Name) \
 protected:                              \
  ~Name() = default;

class IDeckLink;
class IDeckLinkDisplayMode;
class IDeckLinkVideoInputFrame;
class IDeckLinkAudioInputPacket;
class IDeckLinkInputCallback;
class IDeckLinkProfile;

class IDeckLinkIterator : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{50FB36CD-3063-4B73-BDBB-958087F2D8BA}");
  // S_OK and a counted device reference per device, S_FALSE after the last one.
  virtual HRESULT Next(IDeckLink** device) = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkIterator)
};

class IDeckLinkAPIInformation : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{7BEA3C68-730D-4322-AF34-8A7152B532A4}");
  virtual HRESULT GetInt(ApiInformationId id, std::int64_t* value) = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkAPIInformation)
};

class IDeckLink : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{D1B7F97D-AEC1-4EAB-8721-5ECC04CFDC7E}");
  // The caller frees the returned string with SysFreeString.
  virtual HRESULT GetModelName(BSTR* name) = 0;
  virtual HRESULT GetDisplayName(BSTR* name) = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLink)
};

class IDeckLinkProfileAttributes : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{17D4BF8E-4911-473A-80A0-731CF6FF345B}");
  virtual HRESULT GetFlag(AttributeId id, bool* value) = 0;
  virtual HRESULT GetInt(AttributeId id, std::int64_t* value) = 0;
  virtual HRESULT GetString(AttributeId id, BSTR* value) = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkProfileAttributes)
};

class IDeckLinkDisplayMode : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{9AE2D647-E8F9-4957-A6E8-91E1F11B9BD6}");
  virtual HRESULT GetName(BSTR* name) = 0;
  virtual DisplayMode GetDisplayMode() = 0;
  virtual std::int32_t GetWidth() = 0;
  virtual std::int32_t GetHeight() = 0;
  // Frames per second = timeScale / frameDuration.
  virtual HRESULT GetFrameRate(std::int64_t* frameDuration, std::int64_t* timeScale) = 0;
  virtual FieldDominance GetFieldDominance() = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkDisplayMode)
};

class IDeckLinkTimecode : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{3280C0B0-1622-4A0C-9CED-F5650636BF7E}");
  virtual HRESULT GetComponents(std::uint8_t* hours, std::uint8_t* minutes, std::uint8_t* seconds,
                                std::uint8_t* frames) = 0;
  virtual std::uint32_t GetFlags() = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkTimecode)
};

class IDeckLinkVideoInputFrame : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{0926C399-C53B-48FD-999C-FB4674776287}");
  virtual std::int32_t GetWidth() = 0;
  virtual std::int32_t GetHeight() = 0;
  virtual std::int32_t GetRowBytes() = 0;
  virtual PixelFormat GetPixelFormat() = 0;
  // The pixels stay valid while the caller holds the frame.
  virtual HRESULT GetBytes(void** buffer) = 0;
  // S_OK with a counted timecode, S_FALSE when the frame carries none.
  virtual HRESULT GetTimecode(TimecodeFormat format, IDeckLinkTimecode** timecode) = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkVideoInputFrame)
};

class IDeckLinkAudioInputPacket : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{5AA8C63A-C0AC-4587-B30C-DE45B364581D}");
  NRV_DECKLINK_INTERFACE_END(IDeckLinkAudioInputPacket)
};

// Implemented by the capture library; called on the driver's own threads.
class IDeckLinkInputCallback : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{C6FCE4C9-C4E4-4047-82FB-5D238232A902}");
  virtual HRESULT VideoInputFormatChanged(std::uint32_t events, IDeckLinkDisplayMode* newMode,
                                          std::uint32_t detectedSignalFlags) = 0;
  virtual HRESULT VideoInputFrameArrived(IDeckLinkVideoInputFrame* videoFrame,
                                         IDeckLinkAudioInputPacket* audioPacket) = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkInputCallback)
};

class IDeckLinkInput : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{C21CDB6E-F414-46E4-A636-80A566E0ED37}");
  // The input keeps a reference to the callback until it is replaced or cleared with null.
  // Clearing waits for a callback in progress on another thread, so none runs after it.
  virtual HRESULT SetCallback(IDeckLinkInputCallback* callback) = 0;
  virtual HRESULT EnableVideoInput(DisplayMode mode, PixelFormat format, std::uint32_t flags) = 0;
  virtual HRESULT DisableVideoInput() = 0;
  virtual HRESULT StartStreams() = 0;
  virtual HRESULT StopStreams() = 0;
  virtual HRESULT FlushStreams() = 0;
  // The description of one of the modes the input offers.
  virtual HRESULT GetDisplayMode(DisplayMode mode, IDeckLinkDisplayMode** displayMode) = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkInput)
};

class IDeckLinkProfile : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{91B535C2-10AA-4789-AFA6-A9692FB082B0}");
  NRV_DECKLINK_INTERFACE_END(IDeckLinkProfile)
};

// Implemented by the capture library.
class IDeckLinkProfileCallback : public IUnknown {
 public:
  static constexpr Iid iid = Guid::parse("{3237393D-440F-43CE-82E7-F2E223836F94}");
  virtual HRESULT ProfileChanging(IDeckLinkProfile* profileToBeActivated,
                                  bool streamsWillBeForcedToStop) = 0;
  virtual HRESULT ProfileActivated(IDeckLinkProfile* activatedProfile) = 0;
  NRV_DECKLINK_INTERFACE_END(IDeckLinkProfileCallback)
};

#undef NRV_DECKLINK_INTERFACE_END

}  // namespace nrv::decklink
