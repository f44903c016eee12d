/*
 * Test frames go through the renderer library and reach the scope panels by way of the texture
 * slots, so a test can grab what a user would see. A test builds a frame with the helpers, calls
 * clearScopes() and grabs the bare graticule, then calls render() and compares a second grab with
 * the first. Both methods send every output to its live slot at the same sizes and then run the
 * event loop, so a grab can follow at once.
 */
#pragma once
// The main screen's scope panels over the real renderer library: frames are rendered with the
// live instance and shown in the application's texture slots, as the capture side does.
#include "scope_panels_fixture.h"

#include "imaging/renderer/render_outputs.h"
#include "imaging/renderer/render_request.h"
#include "imaging/renderer/renderer_service.h"

#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/frame_sender.h"
#include "imaging/textures/texture_startup.h"

#include "ui/scopes/model/vectorscope_colour_standard.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace nrv::ui::testing {

using core::YUVColorSpaces;

// Width must stay even, because flatYccFrame packs pixels in pairs.
inline constexpr int kFrameWidth = 640;
inline constexpr int kFrameHeight = 360;

inline std::vector<std::uint8_t> flatFrame(std::uint8_t level) {
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 4, level);
  // Byte 3 of each four is alpha, which stays opaque whatever the grey level.
  for (std::size_t i = 3; i < frame.size(); i += 4) {
    frame[i] = 255;
  }
  return frame;
}

// A flat Y'CbCr frame of these codes, UYVY.
inline std::vector<std::uint8_t> flatYccFrame(std::uint8_t y, std::uint8_t cb, std::uint8_t cr) {
  std::vector<std::uint8_t> frame;
  frame.reserve(static_cast<std::size_t>(kFrameWidth) * kFrameHeight * 2);
  for (int pair = 0; pair < kFrameWidth * kFrameHeight / 2; ++pair) {
    // Two pixels share one Cb and one Cr, so four bytes cover a pair: 115200 pairs make 460800
    // bytes, the size reserved above.
    frame.insert(frame.end(), {cb, y, cr, y});
  }
  return frame;
}

// The cast relies on core's colour space values matching the renderer's enum number for number.
inline nrv_rocl_colorspace_e rendererColorSpace(YUVColorSpaces standard) {
  return static_cast<nrv_rocl_colorspace_e>(core::rendererColorSpaceFor(standard));
}

// Ranges from 0 for equal colours to 765 for black against white; alpha is ignored.
inline int difference(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

class RenderedScopesFixture : public ScopePanelsFixture {
 protected:
  void SetUp() override {
    imaging::testing::useTemporaryHome();  // the log file of the run
    ScopePanelsFixture::SetUp();
    // A failed assertion here skips the test body, but TearDown still runs, possibly with
    // renderer_ still null.
    ASSERT_TRUE(imaging::initializeRenderer(textureChannel_, state_.uiState));
    renderer_ = std::make_unique<imaging::RendererService>(imaging::testing::builtLibraryFolder());
    ASSERT_TRUE(renderer_->isInitialized()) << "the renderer library did not load";
  }

  void TearDown() override {
    // Undoes SetUp in reverse: the renderer goes first, then the textures, then the panels.
    renderer_.reset();
    imaging::shutdownTextures(textureChannel_);
    ScopePanelsFixture::TearDown();
  }

  // Renders the frame and shows every output in its live slot, as the capture side does.
  void render(const std::vector<std::uint8_t>& frame, YUVColorSpaces standard,
              nrv_rocl_pixfmt_e pixelFormat = nrv_rocl_pixfmt_rgba_8888) {
    imaging::RenderRequest request;
    request.frame = frame;
    request.size = FrameSize{kFrameWidth, kFrameHeight};
    request.pixelFormat = pixelFormat;
    request.colorSpace = rendererColorSpace(standard);
    imaging::RenderOutputs outputs = imaging::RenderOutputs::allocateAll(kFrameWidth, kFrameHeight);
    // On failure this leaves only render(), not the calling test, which goes on with the old slot
    // contents.
    ASSERT_EQ(
        renderer_->library().renderPipeline(imaging::RendererInstance::live, request, outputs),
        nrv_rocl_res_ok);
    for (imaging::RenderOutput output : imaging::allRenderOutputs) {
      // Each buffer is moved out, so outputs cannot be read after this loop.
      imaging::sendFrameToRenderer(textureChannel_, imaging::liveSlotOf(output),
                                   std::move(outputs[output]),
                                   static_cast<int>(imaging::outputWidth(output, kFrameWidth)),
                                   static_cast<int>(imaging::outputHeight(output, kFrameHeight)));
    }
    QCoreApplication::processEvents();
  }

  // Empty scope images, so that a grab shows the graticules alone.
  void clearScopes() {
    for (imaging::RenderOutput output : imaging::allRenderOutputs) {
      const auto width = imaging::outputWidth(output, kFrameWidth);
      const auto height = imaging::outputHeight(output, kFrameHeight);
      imaging::sendFrameToRenderer(textureChannel_, imaging::liveSlotOf(output),
                                   imaging::NativeBuffer::allocateZeroed(
                                       imaging::outputBytes(output, kFrameWidth, kFrameHeight)),
                                   static_cast<int>(width), static_cast<int>(height));
    }
    // Handles events already queued, so that the panels can take up the cleared images before a
    // grab.
    QCoreApplication::processEvents();
  }

  std::unique_ptr<imaging::RendererService> renderer_;
};

}  // namespace nrv::ui::testing
