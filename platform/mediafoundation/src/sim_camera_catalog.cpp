/*
 * Supplies the demo cameras and turns a media type into a pixel layout and a frame period.
 * ReaderCore uses the layout to fill samples, and the period both to pace the frame timer and to
 * compute time stamps, so a change to framePeriod affects both.
 */
#include "sim_camera_catalog.h"

namespace nrv::sim {
namespace {

// The rate is a fraction: 30 alone means 30/1, while 30000 and 1001 give about 29.97 frames a
// second.
SimMediaType type(const Guid& subtype, std::uint32_t width, std::uint32_t height,
                  std::uint32_t numerator, std::uint32_t denominator = 1) {
  return SimMediaType{mf::MFMediaType_Video, subtype, width, height, numerator, denominator};
}

}  // namespace

// Order matters here: a reader starts with the first stream selected and each stream on its first
// media type. The symbolic links must differ, because asynchronous readers are looked up by them.
std::vector<SimCamera> demoCameras() {
  const auto live = SampleDelivery::freeRunning;
  return {
      SimCamera{u"NRV Sim Camera HD",
                u"\\\\?\\sim#vid_4e52&pid_0001#hd#{e5323777-f976-4f5b-9b55-b94699c46e44}",
                {SimStream{{type(mf::MFVideoFormat_YUY2, 1920, 1080, 30),
                            type(mf::MFVideoFormat_YUY2, 1280, 720, 60),
                            type(mf::MFVideoFormat_NV12, 1920, 1080, 30000, 1001),
                            type(mf::MFVideoFormat_MJPG, 1920, 1080, 30)}}},
                live},
      SimCamera{u"NRV Sim Camera UHD",
                u"\\\\?\\sim#vid_4e52&pid_0002#uhd#{e5323777-f976-4f5b-9b55-b94699c46e44}",
                {SimStream{{type(mf::MFVideoFormat_UYVY, 3840, 2160, 30),
                            type(mf::MFVideoFormat_UYVY, 1920, 1080, 60),
                            type(mf::MFVideoFormat_NV12, 3840, 2160, 25)}}},
                live},
      SimCamera{u"NRV Sim Camera RGB",
                u"\\\\?\\sim#vid_4e52&pid_0003#rgb#{e5323777-f976-4f5b-9b55-b94699c46e44}",
                {SimStream{{type(mf::MFVideoFormat_RGB24, 1280, 720, 30),
                            type(mf::MFVideoFormat_RGB32, 1280, 720, 30),
                            type(mf::MFVideoFormat_RGB24, 640, 480, 15)}},
                 SimStream{{type(mf::MFVideoFormat_NV12, 640, 480, 30)}}},
                live},
  };
}

PixelLayout layoutForSubtype(const Guid& subtype) {
  if (subtype == mf::MFVideoFormat_YUY2) return PixelLayout::yuy2;
  if (subtype == mf::MFVideoFormat_UYVY) return PixelLayout::uyvy;
  if (subtype == mf::MFVideoFormat_NV12) return PixelLayout::nv12;
  if (subtype == mf::MFVideoFormat_RGB24) return PixelLayout::rgb24BottomUp;
  if (subtype == mf::MFVideoFormat_RGB32) return PixelLayout::rgb32;
  return PixelLayout::opaque;
}

std::chrono::nanoseconds framePeriod(const SimMediaType& type) {
  constexpr std::chrono::nanoseconds kFallback{1'000'000'000 / 30};
  if (type.frameRateNumerator == 0 || type.frameRateDenominator == 0) return kFallback;
  // 30/1 gives 33,333,333 ns and 30000/1001 gives 33,366,666 ns, fractions cut off. The product is
  // formed in 64 bits, which hold it even for the largest 32-bit denominator; a zero numerator
  // would divide by zero and is caught above.
  return std::chrono::nanoseconds{1'000'000'000LL * type.frameRateDenominator /
                                  type.frameRateNumerator};
}

}  // namespace nrv::sim
