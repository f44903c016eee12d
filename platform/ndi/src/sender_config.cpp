/*
 * Converts between the C control struct and the internal sender config. Incoming values are copied
 * first and then checked as a whole, so a caller gets either a complete valid config or nothing.
 * The video check relies on the pixel layouts for size multiples and frame bytes.
 */
#include "sender_config.h"

#include "pixel_layouts.h"

namespace nrv::sim {

namespace {

// Keeps "not given" (null) apart from an empty text, and owns a copy, so the caller's string need
// not outlive the call.
std::optional<std::string> copyText(const char* text) {
  if (text == nullptr) {
    return std::nullopt;
  }
  return std::string(text);
}

bool videoIsValid(const SenderConfig& c) {
  if (c.width < 1 || c.height < 1 || c.width > kMaxSimulatedDimension ||
      c.height > kMaxSimulatedDimension) {
    return false;
  }
  if (c.frameRateN <= 0 || c.frameRateD <= 0) {
    return false;
  }
  // An unlisted FourCC is not refused: its layout has multiples of 1, so its size passes this
  // test.
  const PixelLayout layout = pixelLayoutFor(c.fourCC);
  if (c.width % layout.widthMultiple != 0 || c.height % layout.heightMultiple != 0) {
    return false;
  }
  // Padding must be even because planes with half-length rows get half of it. With 3 bytes on a
  // 4-byte first row, a 2-byte chroma row would get 7 * 2 / 4 = 3.5, cut to 3.
  if (c.rowPaddingBytes < 0 || c.rowPaddingBytes > kMaxRowPaddingBytes ||
      c.rowPaddingBytes % 2 != 0) {
    return false;
  }
  // Comes last because the earlier tests have bounded the size and padding that go into this
  // product.
  return layout.paddedFrameBytes(c.width, c.height, c.rowPaddingBytes) <= kMaxSimulatedFrameBytes;
}

bool audioIsValid(const SenderConfig& c) {
  if (!c.hasAudio()) {
    // Without audio, a sample rate other than 0 is refused, not ignored.
    return c.audioSampleRate == 0;
  }
  return c.audioSampleRate >= 8000 && c.audioSampleRate <= 384000 && c.audioChannels >= 1 &&
         c.audioChannels <= 64 && c.audioSamplesPerFrame >= 1 && c.audioSamplesPerFrame <= 65536;
}

}  // namespace

float SenderConfig::announcedAspectRatio() const {
  if (aspectRatio > 0.0F) {
    return aspectRatio;
  }
  // 1920x1080 gives about 1.778. The division relies on the height of at least 1 that validation
  // enforces.
  return static_cast<float>(width) / static_cast<float>(height);
}

std::optional<SenderConfig> senderConfigFromControl(const NdiSimSenderConfig& in) {
  if (in.name == nullptr || in.name[0] == '\0') {
    return std::nullopt;
  }
  SenderConfig c;
  c.name = in.name;
  c.url = copyText(in.url);
  c.fourCC = in.fourCC;
  c.width = in.width;
  c.height = in.height;
  c.frameRateN = in.frameRateN;
  c.frameRateD = in.frameRateD;
  c.aspectRatio = in.aspectRatio;
  c.timecodeStart100ns = in.timecodeStart100ns;
  c.audioSampleRate = in.audioSampleRate;
  c.audioChannels = in.audioChannels;
  c.audioSamplesPerFrame = in.audioSamplesPerFrame;
  c.toneFrequencyHz = in.toneFrequencyHz;
  c.toneAmplitude = in.toneAmplitude;
  c.metadataXml = copyText(in.metadataXml);
  c.metadataIntervalMs = in.metadataIntervalMs;
  c.clock = in.clock;
  c.announcedWidth = in.announcedWidth;
  c.announcedHeight = in.announcedHeight;
  c.rowPaddingBytes = in.rowPaddingBytes;
  const bool clockIsValid = c.clock == ndisim_clock_real_time || c.clock == ndisim_clock_manual;
  const bool metadataIsValid =
      !c.hasMetadata() || (c.metadataIntervalMs >= 1 && c.metadataXml->size() <= kMaxMetadataBytes);
  // The aspect ratio test is written as a negated >= so that NaN is refused too; 0 passes and
  // means "derive it from the size".
  if (!videoIsValid(c) || !audioIsValid(c) || !clockIsValid || !metadataIsValid ||
      !(c.aspectRatio >= 0.0F)) {
    return std::nullopt;
  }
  return c;
}

// Takes its values from a default SenderConfig, so the defaults are kept in one place. The name
// stays null, and senderConfigFromControl refuses the result until the caller sets one.
NdiSimSenderConfig defaultControlConfig() {
  const SenderConfig d;
  NdiSimSenderConfig c{};
  c.name = nullptr;
  c.url = nullptr;
  c.fourCC = d.fourCC;
  c.width = d.width;
  c.height = d.height;
  c.frameRateN = d.frameRateN;
  c.frameRateD = d.frameRateD;
  c.aspectRatio = d.aspectRatio;
  c.timecodeStart100ns = d.timecodeStart100ns;
  c.audioSampleRate = d.audioSampleRate;
  c.audioChannels = d.audioChannels;
  c.audioSamplesPerFrame = d.audioSamplesPerFrame;
  c.toneFrequencyHz = d.toneFrequencyHz;
  c.toneAmplitude = d.toneAmplitude;
  c.metadataXml = nullptr;
  c.metadataIntervalMs = d.metadataIntervalMs;
  c.clock = d.clock;
  c.announcedWidth = 0;
  c.announcedHeight = 0;
  c.rowPaddingBytes = 0;
  return c;
}

}  // namespace nrv::sim
