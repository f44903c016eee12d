// The filter's score and the order it gives the rows, as tables of filter texts and names.
#include "ui/dialogs/source_selector/source_ranking.h"
#include "ui/dialogs/source_selector/camera_mode_text.h"
#include "ui/dialogs/source_selector/source_name_similarity.h"

#include <gtest/gtest.h>

#include <vector>

namespace nrv::ui {
namespace {

struct SimilarityCase {
  const char* a;
  const char* b;
  double score;
};

TEST(SourceNameSimilarity, IsTheDiceCoefficientOfCharacterPairs) {
  const std::vector<SimilarityCase> cases{
      {"", "", 1.0},
      {"cam", "", 0.0},
      {"cam", "cam", 1.0},
      {"cam", "camera a", 0.5},  // "cameraa": both pairs of "cam" among six
      {"cam", "usb video", 0.0},
      {"c", "cam", 0.0},  // one character: no pair to share
      {"c", "c", 1.0},
      {"c", " c ", 1.0},  // the spaces at the word's boundaries go
      {"night", "nacht", 0.25},
      {"aaa", "aa", 2.0 / 3.0},  // each shared pair counts once per occurrence
      {"studio a", "studio b", 5.0 / 6.0},
  };
  for (const SimilarityCase& c : cases) {
    EXPECT_DOUBLE_EQ(sourceNameSimilarity(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.score)
        << c.a << " / " << c.b;
  }
}

struct RankingCase {
  const char* filter;
  std::vector<const char*> names;
  std::vector<std::size_t> order;
};

TEST(SourceRanking, OrdersByScoreAndKeepsEveryRow) {
  const std::vector<RankingCase> cases{
      {"cam", {"USB Video", "Camera A", "CAM"}, {2, 1, 0}},
      {"CAM", {"USB Video", "Camera A", "CAM"}, {2, 1, 0}},  // case does not matter
      {"", {"b", "a", "c"}, {0, 1, 2}},                      // no filter: the services' order
      {"x", {"Studio", "x", "Lobby"}, {1, 0, 2}},            // one letter matches only itself
      {"studio b", {"Studio A", "Lobby", "Studio B"}, {2, 0, 1}},
  };
  for (const RankingCase& c : cases) {
    std::vector<QString> names;
    for (const char* name : c.names) names.push_back(QString::fromUtf8(name));
    EXPECT_EQ(rankByName(names, QString::fromUtf8(c.filter)), c.order) << c.filter;
  }
}

struct ModeCase {
  input::MediaType mode;
  const char* text;
  bool supported;
};

TEST(CameraModeText, ReadsSizeRateAndFormat) {
  using F = input::nrv_cam_video_format_e;
  const std::vector<ModeCase> cases{
      {{1920, 1080, 30000, 1001, F::vf_NV12}, "1920 x 1080 29.97 fps NV12", true},
      {{1280, 720, 25, 1, F::vf_UYVY}, "1280 x 720 25.00 fps UYVY", true},
      {{640, 480, 30, 1, F::vf_RGB24}, "640 x 480 30.00 fps RGB24", true},
      {{640, 480, 30, 1, F::vf_YUY2}, "640 x 480 30.00 fps YUY2", true},
      {{1920, 1080, 30, 1, F::vf_MJPG}, "1920 x 1080 30.00 fps MJPG", false},
      {{1920, 1080, 30, 0, F::vf_NV12},
       "1920 x 1080 0.00 fps NV12",
       true},  // a rate the device left open
  };
  for (const ModeCase& c : cases) {
    const std::vector<TextRun> runs = cameraModeRuns(c.mode);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ((runs[0].text + runs[1].text + runs[2].text).toStdString(), c.text);
    EXPECT_EQ(isSupportedCameraFormat(c.mode.format), c.supported) << c.text;
    EXPECT_EQ(runs[2].colour, c.supported ? QColor(Qt::white) : QColor(0xB7, 0x1C, 0x1C)) << c.text;
    EXPECT_EQ(runs[1].colour, c.supported ? QColor(0x9E, 0x9E, 0x9E) : QColor(0x61, 0x61, 0x61))
        << c.text;
  }
}

}  // namespace
}  // namespace nrv::ui
