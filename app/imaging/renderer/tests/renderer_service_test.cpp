/*
 * Exercises RendererService from start-up to release through the lines it logs, the status it sets
 * and the pixels it reads back. Tests on the plain fixture use folders without a usable renderer
 * library, while those on WithLibrary and PixelReadBack need the built one and fail in SetUp
 * without it. PixelReadBack also follows a frame along its whole path: it is rendered into output
 * buffers, the picture is sent to a texture slot, and a colour is then read back at a position.
 */
#include "imaging/renderer/renderer_service.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "imaging/renderer/frame_layout.h"
#include "imaging/renderer/pixel_readback.h"
#include "imaging/renderer/tests/imaging_test_support.h"
#include "imaging/textures/frame_sender.h"
#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_startup.h"

namespace nrv::imaging {
namespace {

using core::LogLevel;
using core::LogServices;
using testing::LogWatch;

// The size keeps the gradient within a byte: the largest values are 4 * 63 = 252 and 7 * 35 = 245.
// A larger frame would wrap around, and a colour would no longer tell its position.
constexpr int frameWidth = 64;
constexpr int frameHeight = 36;

// A frame whose every pixel tells where it is: R = 4x, G = 7y, B = 100.
std::vector<std::uint8_t> gradientFrame() {
  std::vector<std::uint8_t> frame(frameWidth * frameHeight * 4);
  for (int y = 0; y < frameHeight; ++y) {
    for (int x = 0; x < frameWidth; ++x) {
      std::uint8_t* pixel = frame.data() + (y * frameWidth + x) * 4;
      pixel[0] = static_cast<std::uint8_t>(4 * x);
      pixel[1] = static_cast<std::uint8_t>(7 * y);
      pixel[2] = 100;
      pixel[3] = 255;
    }
  }
  return frame;
}

// The size is given apart from the bytes, so a test can pair a frame with a size that it does not
// fill.
RenderRequest requestFor(std::span<const std::uint8_t> frame, int width = frameWidth,
                         int height = frameHeight) {
  return RenderRequest{
      .frame = frame, .size = FrameSize{width, height}, .pixelFormat = nrv_rocl_pixfmt_rgba_8888};
}

// Each colour channel may be off by one in either direction, but alpha has to match exactly.
void expectNear(const core::PixelColor& color, int r, int g, int b, int a) {
  EXPECT_NEAR(color.r, r, 1);
  EXPECT_NEAR(color.g, g, 1);
  EXPECT_NEAR(color.b, b, 1);
  EXPECT_EQ(color.a, a);
}

class RendererServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::useTemporaryHome(); }

  core::Observable<core::UIState> uiState;
};

// Tests of the real library of this build.
class WithLibrary : public RendererServiceTest {
 protected:
  void SetUp() override {
    // An override replaces the base version, so it has to be called by hand; without this line the
    // test would run without the temporary home.
    RendererServiceTest::SetUp();
    // A missing library is a failure here, not a skip. After a fatal failure in SetUp googletest
    // does not run the test body.
    ASSERT_TRUE(testing::rendererLibraryBuilt()) << testing::missingRendererText();
  }
};

TEST_F(WithLibrary, StartsWhenBothProgramsBuild) {
  RendererService service(testing::builtLibraryFolder());
  LogWatch log;
  EXPECT_TRUE(service.checkGpuAndRenderer(uiState));
  EXPECT_EQ(uiState.value().statusText, "Checking GPU and Renderer...");
  EXPECT_FALSE(uiState.value().isStatusError);
  EXPECT_TRUE(log.has(LogLevel::info, LogServices::gfx, "Checking GPU and Renderer..."))
      << log.dump();
  EXPECT_TRUE(log.has(LogLevel::success, LogServices::gfx, "Initialized Renderer")) << log.dump();
  EXPECT_EQ(log.countAtLeast(LogLevel::error), 0u) << log.dump();
}

TEST_F(RendererServiceTest, AMissingLibraryIsAFatalLineAndTheErrorStatusNotACrash) {
  RendererService service("/nonexistent/bin");
  // The watch starts after the constructor, so the loader line found below has to be logged by
  // checkGpuAndRenderer and not during construction.
  LogWatch log;
  EXPECT_FALSE(service.checkGpuAndRenderer(uiState));
  EXPECT_EQ(uiState.value().statusText, "error initializing renderer.");
  EXPECT_TRUE(uiState.value().isStatusError);
  // Only the fixed part of the line is given here. The system's own reason follows the last colon
  // and is looked for separately below.
  const auto loaderLine = log.find(LogLevel::fatal, LogServices::gfx,
                                   "Could not load the renderer: /nonexistent/bin/"
                                   "libnorvantapro_renderer_opencl.so: ");
  ASSERT_TRUE(loaderLine.has_value()) << log.dump();
  EXPECT_NE(loaderLine->text.find("No such file or directory"), std::string::npos)
      << loaderLine->text;
  EXPECT_TRUE(log.has(LogLevel::fatal, LogServices::gfx, "Failed to initialize renderer."))
      << log.dump();
  EXPECT_FALSE(log.has(LogLevel::success, LogServices::gfx, "Initialized Renderer"));

  // Later calls neither crash nor log again: the fault was reported once, at start-up.
  LogWatch later;
  EXPECT_EQ(service.readPixelColor(1, 1, RendererInstance::live), core::PixelColor{});
  EXPECT_EQ(later.countAtLeast(LogLevel::error), 0u) << later.dump();
}

TEST_F(RendererServiceTest, ALibraryWithoutTheExportsIsAFatalLineNamingTheFunction) {
  // A real shared library that has none of the renderer's functions.
  const std::filesystem::path systemLibraries = "/usr/lib/x86_64-linux-gnu";
  if (!std::filesystem::exists(systemLibraries / "libz.so")) {
    GTEST_SKIP() << "libz.so is not on this machine";
  }
  // With "z" as the library name the loader opens libz.so and then fails at looking up a function,
  // whereas with a missing library the opening itself fails.
  RendererService service(systemLibraries, "z");
  LogWatch log;
  EXPECT_FALSE(service.checkGpuAndRenderer(uiState));
  EXPECT_TRUE(uiState.value().isStatusError);
  const auto loaderLine =
      log.find(LogLevel::fatal, LogServices::gfx, "Could not load the renderer: ");
  ASSERT_TRUE(loaderLine.has_value()) << log.dump();
  EXPECT_NE(loaderLine->text.find("undefined symbol: setLogCallbacks"), std::string::npos)
      << loaderLine->text;
}

TEST_F(WithLibrary, AKernelFileThatFailsToBuildStopsAtTheMainProgram) {
  // The library reads its kernel file from its own folder: a copy beside a broken kernel.
  QTemporaryDir folder;
  const std::filesystem::path copyFolder = folder.path().toStdString();
  std::filesystem::copy_file(testing::builtLibraryFolder() / "libnorvantapro_renderer_opencl.so",
                             copyFolder / "libnorvantapro_renderer_opencl.so");
  // The unclosed parameter list is a syntax error, so the source is found but cannot be compiled,
  // and the expected result is kernel_not_built rather than missing_kernel_source. The temporary
  // stream is destroyed at the end of this statement, which flushes and closes the file before the
  // service reads it.
  std::ofstream(copyFolder / "nrv_renderer_opencl_program.cl") << "__kernel void broken( {\n";

  // Declared after the folder, the service is destroyed before the folder and its files are
  // deleted.
  RendererService service(copyFolder);
  LogWatch log;
  EXPECT_FALSE(service.checkGpuAndRenderer(uiState));
  EXPECT_EQ(uiState.value().statusText, "error initializing renderer.");
  EXPECT_TRUE(uiState.value().isStatusError);
  EXPECT_TRUE(log.has(LogLevel::fatal, LogServices::gfx,
                      "Error when loading the main frame renderer program: "
                      "nrv_rocl_result_e.nrv_rocl_res_kernel_not_built"))
      << log.dump();
  EXPECT_FALSE(log.has(LogLevel::fatal, LogServices::gfx,
                       "Error when loading the secondary frame renderer program"));
  EXPECT_FALSE(log.has(LogLevel::success, LogServices::gfx, "Initialized Renderer"));
  // The library's own account of the failed build reaches the log through the relay.
  const auto entries = log.entries();
  // Lines with the service's own two openings are left out, so what remains at error level or
  // above counts as the library's. If the service gains an error line with another opening, that
  // opening belongs in this filter too, or the line would pass for a relayed one.
  const bool relayed = std::any_of(entries.begin(), entries.end(), [](const core::LogEntry& entry) {
    const bool ours = entry.text.starts_with("Error when loading") ||
                      entry.text.starts_with("Failed to initialize");
    return entry.module == LogServices::gfx && entry.level >= LogLevel::error && !ours;
  });
  EXPECT_TRUE(relayed) << log.dump();
}

TEST_F(RendererServiceTest, ReleasingFreesEveryBufferWithItsThreeLines) {
  // This folder holds no library, so releasing has to free the buffers and log its lines without a
  // loaded renderer.
  RendererService service("/nonexistent");
  service.initRenderer();
  service.holdLut(NativeBuffer::allocateZeroed(lutFloatCount(2) * sizeof(float)));
  service.holdColorMap(NativeBuffer::allocateZeroed(4 * sizeof(FalseColorStop)));
  // The watch starts only now, so lines from the failed load are not among the three counted
  // below.
  LogWatch log;
  service.releaseRendererResources();
  EXPECT_TRUE(service.heldLut().empty());
  EXPECT_TRUE(service.heldColorMap().empty());
  const auto entries = log.entries();
  ASSERT_EQ(entries.size(), 3u) << log.dump();
  EXPECT_EQ(entries[0].text, "Released GPU Memory.");
  EXPECT_EQ(entries[1].text, "Released LUT.");
  EXPECT_EQ(entries[2].text, "Released ColorMap.");
  for (const auto& entry : entries) {
    EXPECT_EQ(entry.level, LogLevel::success);
    EXPECT_EQ(entry.module, LogServices::gfx);
  }
  // Reading after the release finds no buffers and reads nothing.
  EXPECT_EQ(service.readPixelColor(0, 0, RendererInstance::live), core::PixelColor{});
  service.releaseRendererResources();  // nothing left: only the lines again
}

class PixelReadBack : public WithLibrary {
 protected:
  void SetUp() override {
    WithLibrary::SetUp();
    if (IsSkipped()) {
      return;
    }
    ASSERT_TRUE(initializeRenderer(textures.channel, uiState));
  }
  // googletest calls this even when SetUp failed or returned early, so it can run without
  // initializeRenderer having succeeded.
  void TearDown() override { shutdownTextures(textures.channel); }

  testing::TestTextures textures;

  // Renders the gradient through the live instance and shows the picture in slot 0, as the
  // capture workers do.
  void renderGradient(RendererService& service) {
    const std::vector<std::uint8_t> frame = gradientFrame();
    RenderOutputs outputs =
        RenderOutputs::allocate(frameWidth, frameHeight, std::array{RenderOutput::picture});
    // A failed ASSERT returns from this helper only. The calling test goes on and then fails at
    // its colour checks, so the first failure reported is the one to look at.
    ASSERT_EQ(service.library().renderPipeline(RendererInstance::live, requestFor(frame), outputs),
              nrv_rocl_res_ok);
    // The picture buffer is handed over by move, so outputs must not be used for the picture after
    // this call.
    sendFrameToRenderer(textures.channel, texture_ids::picture,
                        std::move(outputs[RenderOutput::picture]), frameWidth, frameHeight);
  }
};

TEST_F(PixelReadBack, BeforeAnyFrameItReadsZerosWithoutALogLine) {
  RendererService service(testing::builtLibraryFolder());
  // The service has to be ready here without a call to checkGpuAndRenderer. The watch is created
  // afterwards, so start-up lines cannot spoil the check for an empty log.
  ASSERT_TRUE(service.isInitialized());
  LogWatch log;
  EXPECT_EQ(getColorAtPixel(service, textures.registry, 10, 10, false), core::PixelColor{});
  EXPECT_EQ(getColorAtPixel(service, textures.registry, 10, 10, true), core::PixelColor{});
  EXPECT_TRUE(log.entries().empty()) << log.dump();
}

TEST_F(PixelReadBack, AfterAFrameItReadsThePixelAndClampsPositionsOutsideTheFrame) {
  RendererService service(testing::builtLibraryFolder());
  ASSERT_TRUE(service.isInitialized());
  renderGradient(service);
  LogWatch log;

  // At (10, 5) the gradient gives R = 4 * 10 = 40 and G = 7 * 5 = 35.
  expectNear(getColorAtPixel(service, textures.registry, 10, 5, false), 40, 35, 100, 255);
  // Past the right and bottom edges: the last pixel; before the left and top: the first.
  expectNear(getColorAtPixel(service, textures.registry, 5000, 5000, false), 4 * (frameWidth - 1),
             7 * (frameHeight - 1), 100, 255);
  // Each axis is clamped on its own: (-3, 2) becomes (0, 2), which gives R = 0 and G = 7 * 2 = 14.
  expectNear(getColorAtPixel(service, textures.registry, -3, 2, false), 0, 14, 100, 255);
  const core::PixelColor sample = getColorAtPixel(service, textures.registry, 10, 5, false);
  EXPECT_GT(sample.y, 0) << "the scopes' Y'CbCr bytes come back too";
  // A position outside the frame counts as ordinary input, so clamping must not log a warning.
  EXPECT_EQ(log.countAtLeast(LogLevel::warning), 0u) << log.dump();
}

TEST_F(WithLibrary, ShortBuffersAreRefusedBeforeTheLibraryReadsThem) {
  RendererService service(testing::builtLibraryFolder());
  ASSERT_TRUE(service.isInitialized());
  const std::vector<std::uint8_t> frame = gradientFrame();
  // The frame needs 64 * 36 * 4 = 9216 bytes and the span covers 9215. The vector behind it is
  // complete, so a check that let this through would show up as a failed expectation and not as a
  // read past the end.
  const std::span<const std::uint8_t> shortFrame(frame.data(), frame.size() - 1);
  RenderOutputs outputs =
      RenderOutputs::allocate(frameWidth, frameHeight, std::array{RenderOutput::picture});
  std::fill_n(outputs[RenderOutput::picture].data(), outputs[RenderOutput::picture].sizeBytes(),
              0xAB);

  LogWatch log;
  EXPECT_EQ(
      service.library().renderPipeline(RendererInstance::live, requestFor(shortFrame), outputs),
      nrv_rocl_res_invalid_parameters);
  EXPECT_TRUE(
      log.has(LogLevel::error, LogServices::gfx, "RenderPipeline refused: The 64 x 36 frame"))
      << log.dump();
  // The library clears every output before its own checks, so untouched bytes show it was not
  // called.
  EXPECT_EQ(outputs[RenderOutput::picture].data()[0], 0xAB);

  // An output too short for the frame is refused the same way.
  const std::vector<std::uint8_t> tallFrame(static_cast<std::size_t>(frameWidth) *
                                            (frameHeight + 1) * 4);
  // This frame is complete for 64 x 37, with 9472 bytes, but the picture buffer was allocated for
  // 64 x 36 and holds 9216. The refusal therefore has to come from the output check and not from
  // the frame check.
  EXPECT_EQ(
      service.library().renderPipeline(RendererInstance::live,
                                       requestFor(tallFrame, frameWidth, frameHeight + 1), outputs),
      nrv_rocl_res_invalid_parameters);
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::gfx,
                      "RenderPipeline refused: The image pRGBA holds 9216 bytes"))
      << log.dump();

  // A LUT of size 17 has 17 * 17 * 17 entries of three floats, 14739 values, so this one is a
  // single value short.
  const std::vector<float> lut(lutFloatCount(17) - 1);
  EXPECT_EQ(service.library().updateLut(RendererInstance::live, lut, 17),
            nrv_rocl_res_invalid_parameters);
  EXPECT_TRUE(log.has(LogLevel::error, LogServices::gfx,
                      "UpdateLUT refused: A LUT of size 17 needs 14739 values"))
      << log.dump();
  // The same size with the full count is accepted, which shows that only the length was wrong
  // before.
  const std::vector<float> fullLut(lutFloatCount(17), 0.5f);
  EXPECT_EQ(service.library().updateLut(RendererInstance::live, fullLut, 17), nrv_rocl_res_ok);
}

}  // namespace
}  // namespace nrv::imaging
