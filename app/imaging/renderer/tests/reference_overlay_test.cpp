/*
 * Renders a small one-colour still through the reference instance and follows the images to where
 * they end up: output buffers, a pool's set, the reference texture slots and the colour picker.
 * Most tests call renderReferenceOverlay directly on the test's thread; the last goes through the
 * worker, whose result arrives only while the UI thread processes events. Failures are checked by
 * result code, log line and which images the caller still receives.
 */
#include "imaging/renderer/reference_overlay.h"

#include <gtest/gtest.h>

#include "imaging/renderer/pixel_readback.h"
#include "imaging/renderer/reference_overlay_worker.h"
#include "imaging/renderer/renderer_service.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/tests/registered_textures.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"
#include "imaging/textures/texture_startup.h"

namespace nrv::imaging {
namespace {

constexpr std::uint32_t stillWidth = 64;
constexpr std::uint32_t stillHeight = 36;

// A still of one colour, R 200, G 60, B 20.
ReferenceRenderJob stillJob(std::size_t byteCount = stillWidth * stillHeight * 3) {
  // The loop writes whole RGB triples only. For 100 bytes the last triple starts at 96 and byte 99
  // stays zero.
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(byteCount);
  for (std::size_t i = 0; i + 2 < bytes->size(); i += 3) {
    (*bytes)[i] = 200;
    (*bytes)[i + 1] = 60;
    (*bytes)[i + 2] = 20;
  }
  // The preview is half the still's size, 32 x 18 against 64 x 36, so the mask, which fills the
  // preview, scales by 2 to cover the whole frame.
  return ReferenceRenderJob{
      .frameBytes = bytes,
      .width = stillWidth,
      .height = stillHeight,
      .pixelFormat = nrv_rocl_pixfmt_rgb_888,
      .maskInPreview = core::MaskState{core::RectF{0, 0, 32, 18}, true},
      .previewSize = core::SizeF{32, 18},
      .peaking =
          PeakingOptions{.enabled = true, .color = {255, 255, 0}, .threshold = 0.2, .gain = 1.0},
  };
}

using ReferenceOverlay = testing::RendererAndTexturesTest;

TEST_F(ReferenceOverlay, RendersAllTenImagesThroughTheReferenceInstance) {
  RendererLibrary library(testing::builtLibraryFolder());
  ReferenceRender render = renderReferenceOverlay(library, stillJob());
  EXPECT_EQ(render.result, nrv_rocl_res_ok);
  for (RenderOutput output : allRenderOutputs) {
    EXPECT_EQ(render.outputs[output].sizeBytes(), outputBytes(output, stillWidth, stillHeight))
        << resultKeyOf(output);
  }
  const std::uint8_t* picture = render.outputs[RenderOutput::picture].data();
  // The first pixel's red; a difference of 1 is allowed for rounding in the colour conversion.
  EXPECT_NEAR(picture[0], 200, 1);
  EXPECT_NEAR(picture[1], 60, 1);
  EXPECT_NEAR(picture[2], 20, 1);
  // The colour picker reads the still back from the reference instance.
  const core::PixelColor sample = getColorAtPixel(service_, textures.registry, 3, 3, true);
  // The still was rendered through this test's own RendererLibrary but is read back through
  // service_, so both must reach the same reference instance.
  EXPECT_NEAR(sample.r, 200, 1);
  EXPECT_NEAR(sample.g, 60, 1);
}

TEST_F(ReferenceOverlay, RendersAgainIntoTheImagesOfAPool) {
  RendererLibrary library(testing::builtLibraryFolder());
  OutputSetPool pool(1);
  const std::uint8_t* firstPicture = nullptr;
  std::uint64_t allocations = 0;
  {
    ReferenceRender first = renderReferenceOverlay(library, stillJob(), &pool);
    // Used only to compare addresses. The set keeps the block after this scope ends, which is why
    // the second render can return the same one.
    firstPicture = first.outputs[RenderOutput::picture].data();
    allocations = pool.allocationCount();
  }  // the images go back to their set
  ReferenceRender again = renderReferenceOverlay(library, stillJob(), &pool);
  EXPECT_EQ(again.outputs[RenderOutput::picture].data(), firstPicture);
  EXPECT_EQ(pool.allocationCount(), allocations) << "nothing new allocated";
  EXPECT_NEAR(again.outputs[RenderOutput::picture].data()[0], 200, 1);
  // With the one set out, the render still gets images of its own.
  ReferenceRender third = renderReferenceOverlay(library, stillJob(), &pool);
  // The next check but one reads through this pointer, so a null must stop the test here.
  ASSERT_NE(third.outputs[RenderOutput::picture].data(), nullptr);
  // again still holds the pool's picture, so sharing its address would mean two renders writing to
  // one image.
  EXPECT_NE(third.outputs[RenderOutput::picture].data(), firstPicture);
  EXPECT_NEAR(third.outputs[RenderOutput::picture].data()[0], 200, 1);
}

TEST_F(ReferenceOverlay, TheImagesGoToTheOddSlotsOnly) {
  RendererLibrary library(testing::builtLibraryFolder());
  showReferenceRender(textures.channel, renderReferenceOverlay(library, stillJob()));
  for (RenderOutput output : allRenderOutputs) {
    const TextureSlot& reference = textures.registry.find(referenceSlotOf(output))->value();
    // Stops before the size checks if the slot is still empty. The expected sizes come from
    // outputWidth and outputHeight because scopes such as the waveforms do not follow the still's
    // 64 x 36.
    ASSERT_NE(reference.image, nullptr) << resultKeyOf(output);
    EXPECT_EQ(static_cast<std::uint32_t>(reference.width), outputWidth(output, stillWidth));
    EXPECT_EQ(static_cast<std::uint32_t>(reference.height), outputHeight(output, stillHeight));
    EXPECT_EQ(textures.registry.find(liveSlotOf(output))->value().image, nullptr)
        << resultKeyOf(output);
  }
}

TEST_F(ReferenceOverlay, AFailedRenderStillHandsOverEveryImage) {
  RendererLibrary library(testing::builtLibraryFolder());
  testing::LogWatch log;
  // The still needs 64 x 36 x 3 = 6912 bytes. The refusal comes after the outputs are allocated,
  // so the caller gets buffers for every image along with the error code.
  ReferenceRender render = renderReferenceOverlay(library, stillJob(100));  // far too few bytes
  EXPECT_EQ(render.result, nrv_rocl_res_invalid_parameters);
  EXPECT_TRUE(log.has(core::LogLevel::error, core::LogServices::gfx, "RenderPipeline refused: "))
      << log.dump();
  for (RenderOutput output : allRenderOutputs) {
    EXPECT_FALSE(render.outputs[output].empty()) << resultKeyOf(output);
  }
}

TEST_F(ReferenceOverlay, AStillOfAnImpossibleSizeGetsNoImagesAndAnErrorLine) {
  RendererLibrary library(testing::builtLibraryFolder());
  testing::LogWatch log;
  ReferenceRenderJob job = stillJob();
  // Far beyond the limit of 8192 a side. One picture of this size would take 40 GB, so the size
  // has to be refused before images are allocated.
  job.width = 100'000;
  job.height = 100'000;
  ReferenceRender render = renderReferenceOverlay(library, job);
  EXPECT_EQ(render.result, nrv_rocl_res_invalid_parameters);
  EXPECT_TRUE(render.outputs[RenderOutput::picture].empty());
  EXPECT_TRUE(log.has(core::LogLevel::error, core::LogServices::gfx,
                      "Could not render the reference frame: A frame of 100000 x 100000"))
      << log.dump();
}

TEST_F(ReferenceOverlay, TheWorkerRendersOnItsOwnThreadAndShowsTheResultOnTheUiThread) {
  // Declared inside the test, so the worker is destroyed before the fixture's texture slots that
  // it delivers to.
  ReferenceOverlayWorker worker(textures.channel, testing::builtLibraryFolder());
  worker.render(stillJob());
  // Points at the registry's own slot, so the wait below sees the image as soon as a processed
  // event puts it there.
  const auto* picture = textures.registry.find(texture_ids::pictureReference);
  ASSERT_TRUE(testing::processEventsUntil([&] { return picture->value().image != nullptr; }))
      << "no reference picture arrived";
  EXPECT_EQ(picture->value().width, static_cast<int>(stillWidth));
  EXPECT_EQ(picture->value().image->pixelColor(5, 5).red(), 200);
}

}  // namespace
}  // namespace nrv::imaging
