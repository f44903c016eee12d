// The square scopes: colour bars on the vectorscope targets of the graticule, the
// chromaticity of known colours, and the double diamond's corners.
#include "renderer_test_support.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace nrv::renderer::testing {
namespace {

using Bin = std::pair<int, int>; // column, row

std::set<Bin> litBins(const std::vector<uint8_t>& image)
{
    std::set<Bin> bins;
    for (int row = 0; row < squareSize; ++row) {
        for (int column = 0; column < squareSize; ++column) {
            if (pixelAt(image, squareSize, column, row)[3] != 0) {
                bins.insert({column, row});
            }
        }
    }
    return bins;
}

struct Target {
    std::string standard;
    int level;
    std::array<std::pair<double, double>, 6> points; // R MG B CY G YL
};

// The graticule's target table, kept as reference data beside the tests.
std::vector<Target> readTargets()
{
    std::ifstream file(std::string(NRV_RENDERER_TEST_REF_DIR) + "/vectorscope_targets.txt");
    EXPECT_TRUE(file.good());
    std::vector<Target> targets;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        Target target;
        fields >> target.standard >> target.level;
        for (auto& point : target.points) {
            char comma = 0;
            fields >> point.first >> comma >> point.second;
        }
        targets.push_back(target);
    }
    return targets;
}

struct StandardCode {
    Standard coefficients;
    int32_t colorSpace;
};

const std::map<std::string, StandardCode> standards = {
    {"bt601", {bt601, nrv_rocl_colorspace_bt601}},
    {"bt709", {bt709, nrv_rocl_colorspace_bt709}},
    {"bt2020", {bt2020, nrv_rocl_colorspace_bt2020}},
};

std::array<RgbaPixel, 6> bars(int level)
{
    const auto l = uint8_t(level == 100 ? 255 : 191);
    return {{{l, 0, 0, 255}, {l, 0, l, 255}, {0, 0, l, 255}, {0, l, l, 255}, {0, l, 0, 255}, {l, l, 0, 255}}};
}

class SquareScopes : public ::testing::Test {
protected:
    void SetUp() override { requireLoaded(); }

    std::set<Bin> render(const std::vector<uint8_t>& frame, int32_t format, int32_t colorSpace,
                         std::vector<uint8_t> Images::*scope)
    {
        images_ = Images::all(16, 4);
        EXPECT_EQ(testing::render(frame, 16, 4, format, images_, {.colorSpace = colorSpace}), nrv_rocl_res_ok);
        return litBins(images_.*scope);
    }

    Images images_;
};

TEST_F(SquareScopes, ColourBarsLandOnTheGraticuleTargets)
{
    const auto targets = readTargets();
    ASSERT_EQ(targets.size(), 6u);
    for (const Target& target : targets) {
        const StandardCode standard = standards.at(target.standard);
        const auto colors = bars(target.level);
        for (size_t bar = 0; bar < colors.size(); ++bar) {
            SCOPED_TRACE(::testing::Message() << target.standard << " " << target.level << "% bar " << bar);
            const RgbaPixel c = colors[bar];
            const Ycc ycc = yccOf({double(c.r), double(c.g), double(c.b)}, standard.coefficients);
            const auto rgbFrame = flatFrame(nrv_rocl_pixfmt_rgb_888, 16, 4, c, {});
            const auto yuvFrame =
                flatFrame(nrv_rocl_pixfmt_uyvy_422, 16, 4, {}, {code(ycc.y), code(ycc.cb), code(ycc.cr)});
            for (const auto& [frame, format] : {std::pair{&rgbFrame, nrv_rocl_pixfmt_rgb_888},
                                                {&yuvFrame, nrv_rocl_pixfmt_uyvy_422}}) {
                const auto bins = render(*frame, format, standard.colorSpace, &Images::vectorscope);
                ASSERT_EQ(bins.size(), 1u) << "format " << format;
                const auto [x, y] = target.points[bar];
                EXPECT_NEAR(bins.begin()->first, x, 1.0) << "format " << format;
                EXPECT_NEAR(bins.begin()->second, y - 1.0, 1.0) << "format " << format;
            }
        }
    }
}

TEST_F(SquareScopes, VectorscopeBinsShowTheirPixelsColour)
{
    const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 16, 4, {230, 20, 30, 255}, {});
    const auto bins = render(frame, nrv_rocl_pixfmt_rgb_888, nrv_rocl_colorspace_bt709, &Images::vectorscope);
    ASSERT_EQ(bins.size(), 1u);
    const Pixel p = pixelAt(images_.vectorscope, squareSize, bins.begin()->first, bins.begin()->second);
    EXPECT_EQ(p[0], 255);
    EXPECT_LT(p[1], 40);
    EXPECT_LT(p[2], 50);
    EXPECT_EQ(p[3], 255) << "a flat frame fills its one bin fully";
}

TEST_F(SquareScopes, NeutralGreysSitAtTheCentre)
{
    for (const uint8_t grey : {0, 77, 255}) {
        const auto frame = flatFrame(nrv_rocl_pixfmt_bgrx_8888, 16, 4, {grey, grey, grey, 255}, {});
        EXPECT_EQ(render(frame, nrv_rocl_pixfmt_bgrx_8888, nrv_rocl_colorspace_none, &Images::vectorscope),
                  (std::set<Bin>{{128, 127}}))
            << int(grey);
    }
}

TEST_F(SquareScopes, ChromaticityOfRedAndWhiteLandWhereTheDiagramDrawsThem)
{
    // 256 pixels span 0.9 units: column floor(x * 256 / 0.9), row 255 - floor(y * 256 / 0.9).
    const auto binOf = [](double x, double y) {
        return Bin{int(std::floor(x * 256 / 0.9)), 255 - int(std::floor(y * 256 / 0.9))};
    };
    struct Case {
        const char* name;
        RgbaPixel color;
        int32_t colorSpace;
        Bin expected;
    };
    const Case cases[] = {
        {"BT.709 red", {255, 0, 0, 255}, nrv_rocl_colorspace_bt709, binOf(0.64, 0.33)},
        {"BT.709 green", {0, 255, 0, 255}, nrv_rocl_colorspace_bt709, binOf(0.30, 0.60)},
        {"BT.601 green (625-line)", {0, 255, 0, 255}, nrv_rocl_colorspace_bt601, binOf(0.29, 0.60)},
        {"BT.2020 red", {255, 0, 0, 255}, nrv_rocl_colorspace_bt2020, binOf(0.708, 0.292)},
        {"D65 white", {255, 255, 255, 255}, nrv_rocl_colorspace_bt709, binOf(0.3127, 0.329)},
        {"grey", {128, 128, 128, 255}, nrv_rocl_colorspace_bt2020, binOf(0.3127, 0.329)},
    };
    EXPECT_EQ(cases[0].expected, (Bin{182, 162}));
    EXPECT_EQ(cases[4].expected, (Bin{88, 162}));
    for (const Case& c : cases) {
        const auto frame = flatFrame(nrv_rocl_pixfmt_rgba_8888, 16, 4, c.color, {});
        EXPECT_EQ(render(frame, nrv_rocl_pixfmt_rgba_8888, c.colorSpace, &Images::chroma), std::set<Bin>{c.expected})
            << c.name;
    }
    const auto red = flatFrame(nrv_rocl_pixfmt_rgba_8888, 16, 4, {255, 0, 0, 255}, {});
    render(red, nrv_rocl_pixfmt_rgba_8888, nrv_rocl_colorspace_bt709, &Images::chroma);
    const Pixel p = pixelAt(images_.chroma, squareSize, 182, 162);
    EXPECT_EQ(p[0], 255);
    EXPECT_LT(p[1], 64);
    EXPECT_LT(p[2], 64);
}

TEST_F(SquareScopes, BlackHasNoChromaticity)
{
    const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 16, 4, {0, 0, 0, 255}, {});
    EXPECT_TRUE(render(frame, nrv_rocl_pixfmt_rgb_888, nrv_rocl_colorspace_bt709, &Images::chroma).empty());
}

TEST_F(SquareScopes, DoubleDiamondPutsPrimariesOnItsCorners)
{
    // Upper diamond (B against G): column 128 + (B - G) / 2, row 128 - (B + G) / 4; lower
    // (R against G): column 128 + (R - G) / 2, row 128 + (R + G) / 4; rounded, clamped.
    const auto point = [](double column, double row) { return Bin{code(column), code(row)}; };
    const auto expected = [&](RgbaPixel c) {
        return std::set<Bin>{point(128 + (c.b - c.g) / 2.0, 128 - (c.b + c.g) / 4.0),
                             point(128 + (c.r - c.g) / 2.0, 128 + (c.r + c.g) / 4.0)};
    };
    for (const RgbaPixel color : {RgbaPixel{0, 0, 0, 255}, RgbaPixel{255, 255, 255, 255}, RgbaPixel{0, 255, 0, 255},
                                  RgbaPixel{0, 0, 255, 255}, RgbaPixel{255, 0, 0, 255}, RgbaPixel{90, 160, 30, 255}}) {
        const auto frame = flatFrame(nrv_rocl_pixfmt_rgb_888, 16, 4, color, {});
        EXPECT_EQ(render(frame, nrv_rocl_pixfmt_rgb_888, nrv_rocl_colorspace_bt709, &Images::diamond), expected(color))
            << int(color.r) << " " << int(color.g) << " " << int(color.b);
    }
    // The corners the graticule labels: G at (0, 64) and (0, 192), B at (255, 64), R at (255, 192).
    EXPECT_EQ(expected({0, 255, 0, 255}), (std::set<Bin>{{1, 64}, {1, 192}}));
    EXPECT_EQ(expected({0, 0, 255, 255}), (std::set<Bin>{{255, 64}, {128, 128}}));
    EXPECT_EQ(expected({255, 0, 0, 255}), (std::set<Bin>{{128, 128}, {255, 192}}));
}

} // namespace
} // namespace nrv::renderer::testing
