#pragma once
// The records and export signatures of the DeckLink capture library (libnorvantapro_decklink),
// as they cross the library boundary. Little-endian, natural alignment; every size and offset
// is checked below.

#include <cstddef>
#include <cstdint>

extern "C" {

// One device of the list that enumerate hands out. Texts are zero-terminated UTF-8, each
// allocated with calloc; the caller frees each non-empty text and then the whole block with
// free. Flags are 0 for false.
struct DeckLinkDeviceInfo {
  char* displayName;
  char* serialPortDeviceName;
  char* modelName;
  std::int32_t displayNameLength;
  std::int32_t serialPortDeviceNameLength;
  std::int32_t modelNameLength;
  std::int32_t reserved0;
  std::int64_t videoIOSupport;  // bit 0 capture, bit 1 playback
  std::int64_t persistentId;    // the key that startCapture takes
  std::int64_t topologicalId;
  std::int64_t numberOfSubDevices;
  std::int64_t subDeviceIndex;
  std::int64_t maximumAudioChannels;
  std::int64_t duplexMode;       // four-character code; 0 when the device could not say
  std::int64_t deviceInterface;  // four-character code
  std::int32_t hasSerialPort;
  std::int32_t supportsInputFormatDetection;
  std::int32_t supportsInternalKeying;
  std::int32_t supportsExternalKeying;
  std::int32_t supportsHdmiTimecode;
  std::int32_t reserved1;
};

// The frame that requestWaitFrame hands out. The library owns the record and its pixels; they
// stay valid until releaseVideoFrame or stopCapture.
struct DeckLinkFrame {
  void* pixels;  // rowBytes x height bytes
  std::int32_t width;
  std::int32_t height;
  std::int32_t rowBytes;
  std::uint32_t pixelFormat;  // four-character code
  std::uint8_t timecodeHours;
  std::uint8_t timecodeMinutes;
  std::uint8_t timecodeSeconds;
  std::uint8_t timecodeFrames;
  std::uint32_t reserved;
};

// Export signatures; every result is a COM result code, 0 on success and negative on failure.
using DeckLinkInitializeFn = std::int32_t (*)(bool verbose);
using DeckLinkDisposeFn = void (*)();
using DeckLinkGetVersionFn = std::int32_t (*)(std::int64_t* version);
using DeckLinkEnumerateFn = std::int32_t (*)(std::int32_t* count, DeckLinkDeviceInfo** devices);
using DeckLinkStartCaptureFn = std::int32_t (*)(std::int64_t persistentId);
using DeckLinkStopCaptureFn = std::int32_t (*)();
using DeckLinkGetStreamStateFn = std::int32_t (*)(bool* formatChanged, std::int32_t* fieldDominance,
                                                  std::int32_t* inputFlags,
                                                  std::int32_t* pixelFormat,
                                                  std::int64_t* frameDuration,
                                                  std::int64_t* timeScale,
                                                  std::int32_t* displayMode);
using DeckLinkRequestWaitFrameFn = std::int32_t (*)(std::int32_t timeoutMs, DeckLinkFrame** frame);
using DeckLinkReleaseVideoFrameFn = std::int32_t (*)();
using DeckLinkPrintHrFn = void (*)(std::int32_t result);
using DeckLinkHrToStringFn = void (*)(std::int32_t result, char** text);

}  // extern "C"

static_assert(sizeof(DeckLinkDeviceInfo) == 128);
static_assert(offsetof(DeckLinkDeviceInfo, displayName) == 0);
static_assert(offsetof(DeckLinkDeviceInfo, serialPortDeviceName) == 8);
static_assert(offsetof(DeckLinkDeviceInfo, modelName) == 16);
static_assert(offsetof(DeckLinkDeviceInfo, displayNameLength) == 24);
static_assert(offsetof(DeckLinkDeviceInfo, serialPortDeviceNameLength) == 28);
static_assert(offsetof(DeckLinkDeviceInfo, modelNameLength) == 32);
static_assert(offsetof(DeckLinkDeviceInfo, reserved0) == 36);
static_assert(offsetof(DeckLinkDeviceInfo, videoIOSupport) == 40);
static_assert(offsetof(DeckLinkDeviceInfo, persistentId) == 48);
static_assert(offsetof(DeckLinkDeviceInfo, topologicalId) == 56);
static_assert(offsetof(DeckLinkDeviceInfo, numberOfSubDevices) == 64);
static_assert(offsetof(DeckLinkDeviceInfo, subDeviceIndex) == 72);
static_assert(offsetof(DeckLinkDeviceInfo, maximumAudioChannels) == 80);
static_assert(offsetof(DeckLinkDeviceInfo, duplexMode) == 88);
static_assert(offsetof(DeckLinkDeviceInfo, deviceInterface) == 96);
static_assert(offsetof(DeckLinkDeviceInfo, hasSerialPort) == 104);
static_assert(offsetof(DeckLinkDeviceInfo, supportsInputFormatDetection) == 108);
static_assert(offsetof(DeckLinkDeviceInfo, supportsInternalKeying) == 112);
static_assert(offsetof(DeckLinkDeviceInfo, supportsExternalKeying) == 116);
static_assert(offsetof(DeckLinkDeviceInfo, supportsHdmiTimecode) == 120);
static_assert(offsetof(DeckLinkDeviceInfo, reserved1) == 124);

static_assert(sizeof(DeckLinkFrame) == 32);
static_assert(offsetof(DeckLinkFrame, pixels) == 0);
static_assert(offsetof(DeckLinkFrame, width) == 8);
static_assert(offsetof(DeckLinkFrame, height) == 12);
static_assert(offsetof(DeckLinkFrame, rowBytes) == 16);
static_assert(offsetof(DeckLinkFrame, pixelFormat) == 20);
static_assert(offsetof(DeckLinkFrame, timecodeHours) == 24);
static_assert(offsetof(DeckLinkFrame, timecodeMinutes) == 25);
static_assert(offsetof(DeckLinkFrame, timecodeSeconds) == 26);
static_assert(offsetof(DeckLinkFrame, timecodeFrames) == 27);
static_assert(offsetof(DeckLinkFrame, reserved) == 28);
