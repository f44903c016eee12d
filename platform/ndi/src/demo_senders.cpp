/*
 * Builds the fixed list of demo senders, which differ in pixel layout, size, rate and row padding
 * but share one metadata text. Each starts from the SenderConfig defaults, and demo() overrides
 * what it is given. The list is built anew on each call, so the caller may move senders out of it.
 */
#include "demo_senders.h"

namespace nrv::sim {

namespace {

constexpr const char* kDemoMetadata =
    "<ndi_sim_source status=\"live\"><camera model=\"Bars Generator\" lens=\"none\"/>"
    "<note>Colour bars with a moving box</note></ndi_sim_source>";

SenderConfig demo(const char* name, const char* url, uint32_t fourCC, int32_t width, int32_t height,
                  int32_t rateN, int32_t rateD) {
  SenderConfig c;
  c.name = name;
  c.url = url;
  c.fourCC = fourCC;
  c.width = width;
  c.height = height;
  c.frameRateN = rateN;
  c.frameRateD = rateD;
  // Audio samples per video frame, rounded down: 1920 at 25/1, but 1601 (from 1601.6) at
  // 30000/1001, so audio frames are then slightly shorter than video frames. The sample rate is
  // not set here, so 48000 has to agree with the default in SenderConfig.
  c.audioSamplesPerFrame = 48000 * rateD / rateN;
  c.metadataXml = kDemoMetadata;
  return c;
}

}  // namespace

std::vector<SenderConfig> demoSenders() {
  // Rows aligned to 4096 bytes, as some senders send them: 3840 bytes of UYVY and 256 of padding.
  SenderConfig padded = demo("NRV-SIM (Bars HD UYVY padded)", "192.168.77.13:5961",
                             NDIlib_FourCC_video_type_UYVY, 1920, 1080, 25, 1);
  // Padding is not a parameter of demo(), so this sender is completed separately; the others keep
  // the default.
  padded.rowPaddingBytes = 256;
  return {
      demo("NRV-SIM (Bars HD UYVY)", "192.168.77.10:5961", NDIlib_FourCC_video_type_UYVY, 1920,
           1080, 30000, 1001),
      demo("NRV-SIM (Bars UHD UYVY)", "192.168.77.10:5962", NDIlib_FourCC_video_type_UYVY, 3840,
           2160, 25, 1),
      demo("NRV-SIM (Bars HD BGRA)", "192.168.77.11:5961", NDIlib_FourCC_video_type_BGRA, 1920,
           1080, 50, 1),
      demo("NRV-SIM (Bars UHD BGRA)", "192.168.77.11:5962", NDIlib_FourCC_video_type_BGRA, 3840,
           2160, 24, 1),
      demo("NRV-SIM (Bars HD NV12)", "192.168.77.12:5961", NDIlib_FourCC_video_type_NV12, 1920,
           1080, 60000, 1001),
      demo("NRV-SIM (Bars UHD NV12)", "192.168.77.12:5962", NDIlib_FourCC_video_type_NV12, 3840,
           2160, 30, 1),
      padded,
      demo("NRV-SIM (Bars UHD 59.94 UYVY)", "192.168.77.13:5962", NDIlib_FourCC_video_type_UYVY,
           3840, 2160, 60000, 1001),
  };
}

}  // namespace nrv::sim
