#pragma once
// Control of the simulated DeckLink driver, for tests and for the demo device set. The driver
// is a COM driver (bin/drivers/libnrv_sim_decklink.so): the capture library reaches it through
// CoCreateInstance only, while tests link it and steer its virtual devices with these calls.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "nrv_com/result.h"
#include "nrv_decklink_api/decklink_codes.h"

namespace nrv::sim::decklink {

using nrv::com::HRESULT;
using nrv::decklink::AttributeId;
using nrv::decklink::DisplayMode;
using nrv::decklink::PixelFormat;

enum class ColorModel { yCbCr422, rgb444 };

struct SimTimecode {
  std::uint8_t hours = 0;
  std::uint8_t minutes = 0;
  std::uint8_t seconds = 0;
  std::uint8_t frames = 0;
  friend bool operator==(const SimTimecode&, const SimTimecode&) = default;
};

// What arrives at a device's input.
struct SimSignal {
  DisplayMode mode = DisplayMode::hd1080i50;
  ColorModel colorModel = ColorModel::yCbCr422;
  int bitDepth = 8;  // 8, 10 or 12
  bool dualStream3d = false;
  bool hasTimecode = true;
  SimTimecode startTimecode{1, 0, 0, 0};
  bool fieldMark = false;  // every frame's timecode carries the field mark
  friend bool operator==(const SimSignal&, const SimSignal&) = default;
};

using AttributeValue = std::variant<bool, std::int64_t, std::string>;

struct SimDevice {
  std::string displayName;
  std::string modelName;
  // What the profile-attributes interface answers; an absent attribute fails with E_NOTIMPL.
  // The persistent ID attribute also names the device in the calls below.
  std::map<AttributeId, AttributeValue> attributes;
  SimSignal signal;
  bool hasAttributesInterface = true;
  bool hasInputInterface = true;
  // Frames arrive at the signal's rate while the streams run; otherwise only on deliverFrames.
  bool freeRunning = false;
  friend bool operator==(const SimDevice&, const SimDevice&) = default;
};

// A capture device with every attribute set, ready to be adjusted by a test.
SimDevice captureDevice(std::int64_t persistentId, std::string displayName);

// The devices that the driver offers when it is loaded: test patterns in 8-bit and 10-bit
// YCbCr and RGB, HD and UHD (one at 59.94 frames a second in 8-bit YCbCr), free-running.
std::vector<SimDevice> demoDevices();

// Replaces the device set. Devices that the caller of the API still holds keep working.
void setDevices(std::vector<SimDevice> devices);

// Whether CoCreateInstance finds the driver's iterator class.
void setDriverInstalled(bool installed);

// The API version that the API-information interface reports.
void setApiVersion(std::int64_t packedVersion);

// Every call of the API that can fail, for forced failures.
enum class SimCall {
  createIterator,
  iteratorNext,
  getDisplayName,
  getModelName,
  queryAttributes,
  queryInput,
  queryApiInformation,
  getFlag,
  getInt,
  getString,
  apiGetInt,
  setCallback,
  enableVideoInput,
  disableVideoInput,
  startStreams,
  stopStreams,
  flushStreams,
  inputGetDisplayMode,
  modeGetName,
  modeGetFrameRate,
  frameGetBytes,
  frameGetTimecode,
  timecodeGetComponents,
};

inline constexpr std::int64_t kAnyDevice = INT64_MIN;
inline constexpr int kAlways = -1;

struct SimFailure {
  SimCall call;
  HRESULT result;
  std::int64_t persistentId = kAnyDevice;  // the device whose call fails
  AttributeId attribute{};                 // for the attribute reads; 0 is any attribute
  int times = kAlways;                     // how many calls fail before the call works again
};

void failCall(SimFailure failure);
void clearFailures();

// Changes the signal at a device's input. With format detection on, a running input reports
// the change to its callback on the device's thread before the next frame.
void changeSignal(std::int64_t persistentId, SimSignal signal);

// Hands count frames to the device's callback on the device's thread and returns once they
// have been handled; answers how many reached a callback (none while the streams are stopped,
// without a callback, or while the signal does not match the enabled mode).
int deliverFrames(std::int64_t persistentId, int count);

void setFreeRunning(std::int64_t persistentId, bool freeRunning);

struct SimInputStatus {
  bool enabled = false;
  bool streaming = false;
  bool hasCallback = false;
  DisplayMode mode{};
  PixelFormat pixelFormat{};
  std::uint32_t flags = 0;
  int enableCount = 0;
  int startCount = 0;
  friend bool operator==(const SimInputStatus&, const SimInputStatus&) = default;
};

SimInputStatus inputStatus(std::int64_t persistentId);

// Frames the device's input has sent: those handed to its callback, and those a free-running
// input skipped while its callback was still busy with an earlier frame.
std::int64_t framesSent(std::int64_t persistentId);

// COM objects of the driver that are alive (devices, iterators, frames, modes, timecodes).
std::size_t liveObjectCount();

}  // namespace nrv::sim::decklink
