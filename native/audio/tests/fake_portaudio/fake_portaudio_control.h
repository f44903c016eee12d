#pragma once
// A test-only PortAudio of our own: the functions the audio library calls, over devices the
// test describes, with failures on request and a stream callback that the test runs by hand
// (no audio thread), so every path of the library can be driven deterministically.

#include <portaudio.h>

#include <optional>
#include <string>
#include <vector>

namespace nrv::fake_pa {

struct FakeDevice {
  std::string name;
  int hostApi = 0;  // index into the host API names
  int maxOutputChannels = 2;
  int maxInputChannels = 0;
  std::vector<double> sampleRates{44100.0, 48000.0};
  double defaultLowOutputLatency = 0.01;
};

struct FakeSystem {
  std::vector<std::string> hostApis{"ALSA"};
  std::vector<FakeDevice> devices;
  PaDeviceIndex defaultOutput = paNoDevice;
};

// The PortAudio calls that can be made to fail, each with the error it then returns.
struct FakeFailures {
  std::optional<PaError> initialize;
  std::optional<PaError> terminate;
  std::optional<PaError> open;
  std::optional<PaError> start;
  std::optional<PaError> stop;
  std::optional<PaError> close;
};

// What the last successful Pa_OpenStream was given.
struct OpenedStream {
  PaStreamParameters output{};
  double sampleRate = 0;
  unsigned long framesPerBuffer = 0;
  PaStreamFlags flags = 0;
};

void reset(FakeSystem system = {});
void setFailures(FakeFailures failures);
bool initialized();
int initializeCalls();
bool streamOpen();
bool streamStarted();
OpenedStream lastOpenedStream();

// Runs the open stream's callback once for `frames` frames of the opened channel count, as
// the audio thread would. Returns the callback's result, or paAbort when no stream is open.
int runCallback(float* output, unsigned long frames);

// What the device would play next: `frames` frames of the opened channel count, or an empty
// list when the callback does not continue.
inline std::vector<float> playNext(unsigned long frames) {
  std::vector<float> out(
      frames * static_cast<unsigned long>(lastOpenedStream().output.channelCount), 99.0f);
  if (runCallback(out.data(), frames) != paContinue) return {};
  return out;
}

}  // namespace nrv::fake_pa
