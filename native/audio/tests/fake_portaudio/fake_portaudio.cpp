// The test-only PortAudio: one process-wide fake system guarded by a mutex. Only the calls the
// audio library makes are provided; each keeps PortAudio's documented contract (error codes,
// not-initialised answers) so the library meets the same answers it would in the field.

#include <cmath>
#include <mutex>

#include "fake_portaudio_control.h"

namespace nrv::fake_pa {
namespace {

// The PaStream* handed to the library is the address of one of these. runCallback calls the
// callback only while started is true.
struct FakeStream {
  PaStreamCallback* callback = nullptr;
  void* userData = nullptr;
  bool started = false;
};

// The info structs hold pointers into the strings of system, so system may not change without
// rebuildInfos. Whoever touches a field holds the mutex.
struct Fake {
  std::mutex mutex;
  FakeSystem system;
  FakeFailures failures;
  // Successful initialisations not yet matched by a terminate; initializeCalls counts attempts
  // instead, failed ones included.
  int initCount = 0;
  int initializeCalls = 0;
  std::vector<PaDeviceInfo> deviceInfos;
  std::vector<PaHostApiInfo> hostApiInfos;
  // Owned here, and at most one exists. Reset, the last Pa_Terminate and Pa_CloseStream delete it.
  FakeStream* stream = nullptr;
  OpenedStream opened;
};

// A function-local static is built on first use, so the mutex exists whichever call comes first.
// The caller takes the lock.
Fake& fake() {
  static Fake instance;
  return instance;
}

void rebuildInfos(Fake& f) {
  f.deviceInfos.clear();
  // Iterates by reference: a copied device would leave name pointing at a destroyed string.
  for (const FakeDevice& device : f.system.devices) {
    PaDeviceInfo info{};
    info.structVersion = 2;
    info.name = device.name.c_str();
    info.hostApi = device.hostApi;
    info.maxInputChannels = device.maxInputChannels;
    info.maxOutputChannels = device.maxOutputChannels;
    info.defaultLowOutputLatency = device.defaultLowOutputLatency;
    // A fixed multiple: a low latency of 0.0087 s gives 0.0348 s.
    info.defaultHighOutputLatency = device.defaultLowOutputLatency * 4;
    // The first listed rate is the default, 44100 for a device with the standard list. Without
    // rates it is 0, and formatCheck then refuses whatever rate is asked.
    info.defaultSampleRate = device.sampleRates.empty() ? 0 : device.sampleRates.front();
    f.deviceInfos.push_back(info);
  }
  f.hostApiInfos.clear();
  for (const std::string& name : f.system.hostApis) {
    PaHostApiInfo info{};
    info.structVersion = 1;
    info.name = name.c_str();
    f.hostApiInfos.push_back(info);
  }
}

// Expects the mutex to be held. The first failing check decides the error, so a bad device index
// with a bad rate gives paInvalidDevice, and the index is proven in range before it is used.
PaError formatCheck(const Fake& f, const PaStreamParameters* output, double sampleRate) {
  if (output == nullptr) return paInvalidDevice;
  if (output->device < 0 || output->device >= static_cast<int>(f.system.devices.size())) {
    return paInvalidDevice;
  }
  const FakeDevice& device = f.system.devices[output->device];
  // An input-only device has a maximum of 0, so no channel count passes.
  if (output->channelCount <= 0 || output->channelCount > device.maxOutputChannels) {
    return paInvalidChannelCount;
  }
  if (output->sampleFormat != paFloat32) return paSampleFormatNotSupported;
  for (double rate : device.sampleRates) {
    // An exact comparison: 44100.0 does not match 44100.5. The success value is 0, the same as
    // paNoError, which Pa_OpenStream relies on.
    if (rate == sampleRate) return paFormatIsSupported;
  }
  return paInvalidSampleRate;
}

}  // namespace

// Deletes an open stream without telling the library, so the library should drop its own stream
// first, as the fixture does before calling this.
void reset(FakeSystem system) {
  Fake& f = fake();
  std::lock_guard lock(f.mutex);
  delete f.stream;
  f.stream = nullptr;
  f.system = std::move(system);
  f.failures = {};
  f.initCount = 0;
  f.initializeCalls = 0;
  f.opened = {};
  // Comes after the move, because the infos must point into the strings of the new system.
  rebuildInfos(f);
}

void setFailures(FakeFailures failures) {
  std::lock_guard lock(fake().mutex);
  fake().failures = failures;
}

bool initialized() {
  std::lock_guard lock(fake().mutex);
  return fake().initCount > 0;
}

int initializeCalls() {
  std::lock_guard lock(fake().mutex);
  return fake().initializeCalls;
}

bool streamOpen() {
  std::lock_guard lock(fake().mutex);
  return fake().stream != nullptr;
}

bool streamStarted() {
  std::lock_guard lock(fake().mutex);
  return fake().stream != nullptr && fake().stream->started;
}

// A copy that outlives the stream: closing does not clear it, the next successful open or a reset
// does.
OpenedStream lastOpenedStream() {
  std::lock_guard lock(fake().mutex);
  return fake().opened;
}

int runCallback(float* output, unsigned long frames) {
  PaStreamCallback* callback = nullptr;
  void* userData = nullptr;
  {
    // The lock covers only the copying of the two pointers. The mutex is not recursive, so a
    // callback that called into the fake while it was held would deadlock. A stream that is open
    // but not started gives paAbort too.
    std::lock_guard lock(fake().mutex);
    if (fake().stream == nullptr || !fake().stream->started) return paAbort;
    callback = fake().stream->callback;
    userData = fake().stream->userData;
  }
  PaStreamCallbackTimeInfo time{};
  return callback(nullptr, output, frames, &time, 0, userData);
}

}  // namespace nrv::fake_pa

using nrv::fake_pa::fake;

extern "C" {

PaError Pa_Initialize(void) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  // Counted before the failure check, so a refused attempt shows in initializeCalls while
  // initCount stays as it was.
  ++f.initializeCalls;
  if (f.failures.initialize) return *f.failures.initialize;
  ++f.initCount;
  return paNoError;
}

PaError Pa_Terminate(void) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  if (f.initCount == 0) return paNotInitialized;
  // A requested failure leaves the count alone, so the fake still reports itself initialised.
  if (f.failures.terminate) return *f.failures.terminate;
  // Calls nest: after two initialisations the first terminate goes from 2 to 1 and keeps the
  // stream, the second reaches 0 and frees it.
  if (--f.initCount == 0) {
    delete f.stream;
    f.stream = nullptr;
  }
  return paNoError;
}

const PaVersionInfo* Pa_GetVersionInfo(void) {
  static const PaVersionInfo version{19, 6, 0, "", "fake PortAudio for tests"};
  return &version;
}

const char* Pa_GetErrorText(PaError error) {
  switch (error) {
    case paNoError:
      return "Success";
    case paNotInitialized:
      return "PortAudio not initialized";
    case paInvalidChannelCount:
      return "Invalid number of channels";
    case paInvalidSampleRate:
      return "Invalid sample rate";
    case paInvalidDevice:
      return "Invalid device";
    case paSampleFormatNotSupported:
      return "Sample format not supported";
    case paDeviceUnavailable:
      return "Device unavailable";
    case paInsufficientMemory:
      return "Insufficient memory";
    case paStreamIsStopped:
      return "Stream is stopped";
    case paUnanticipatedHostError:
      return "Unanticipated host error";
    default:
      return "Invalid error code";
  }
}

PaDeviceIndex Pa_GetDeviceCount(void) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  // The error is a negative number in place of a count, distinct from 0 for a machine without
  // devices.
  if (f.initCount == 0) return paNotInitialized;
  return static_cast<PaDeviceIndex>(f.deviceInfos.size());
}

PaDeviceIndex Pa_GetDefaultOutputDevice(void) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  // paNoDevice has two meanings here: PortAudio is not initialised, or the machine has no default
  // output.
  return f.initCount == 0 ? paNoDevice : f.system.defaultOutput;
}

const PaDeviceInfo* Pa_GetDeviceInfo(PaDeviceIndex device) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  if (f.initCount == 0 || device < 0 || device >= static_cast<int>(f.deviceInfos.size())) {
    return nullptr;
  }
  // Points into the vector, so it stays valid after the lock is released, until the next reset
  // rebuilds the infos.
  return &f.deviceInfos[device];
}

const PaHostApiInfo* Pa_GetHostApiInfo(PaHostApiIndex hostApi) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  if (f.initCount == 0 || hostApi < 0 || hostApi >= static_cast<int>(f.hostApiInfos.size())) {
    return nullptr;
  }
  return &f.hostApiInfos[hostApi];
}

// Input parameters are ignored, and a null output gives paInvalidDevice.
PaError Pa_IsFormatSupported(const PaStreamParameters*, const PaStreamParameters* output,
                             double sampleRate) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  if (f.initCount == 0) return paNotInitialized;
  return nrv::fake_pa::formatCheck(f, output, sampleRate);
}

PaError Pa_OpenStream(PaStream** stream, const PaStreamParameters*,
                      const PaStreamParameters* output, double sampleRate,
                      unsigned long framesPerBuffer, PaStreamFlags flags,
                      PaStreamCallback* callback, void* userData) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  if (f.initCount == 0) return paNotInitialized;
  // Checked before the format, so a test can make an otherwise valid open fail. On any refusal
  // both the current stream and opened stay unchanged.
  if (f.failures.open) return *f.failures.open;
  if (PaError check = nrv::fake_pa::formatCheck(f, output, sampleRate); check != paNoError) {
    return check;
  }
  if (f.stream != nullptr) return paDeviceUnavailable;  // one stream at a time, like a card
  f.stream = new nrv::fake_pa::FakeStream{callback, userData, false};
  f.opened = {*output, sampleRate, framesPerBuffer, flags};
  *stream = f.stream;
  return paNoError;
}

PaError Pa_StartStream(PaStream* stream) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  // The null test matters when no stream is open: a null argument would then equal f.stream and be
  // dereferenced below.
  if (stream != f.stream || f.stream == nullptr) return paBadStreamPtr;
  if (f.failures.start) return *f.failures.start;
  if (f.stream->started) return paStreamIsNotStopped;
  f.stream->started = true;
  return paNoError;
}

PaError Pa_StopStream(PaStream* stream) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  if (stream != f.stream || f.stream == nullptr) return paBadStreamPtr;
  // A requested failure returns before started changes, so the stream goes on counting as running.
  if (f.failures.stop) return *f.failures.stop;
  if (!f.stream->started) return paStreamIsStopped;
  f.stream->started = false;
  return paNoError;
}

PaError Pa_CloseStream(PaStream* stream) {
  auto& f = fake();
  std::lock_guard lock(f.mutex);
  if (stream != f.stream || f.stream == nullptr) return paBadStreamPtr;
  // A failing close still releases the stream, as PortAudio's own does.
  delete f.stream;
  // Cleared before the failure is reported, so even then a new stream can be opened, and a second
  // close gets paBadStreamPtr.
  f.stream = nullptr;
  if (f.failures.close) return *f.failures.close;
  return paNoError;
}

}  // extern "C"
