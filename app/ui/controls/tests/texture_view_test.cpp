#include "ui/controls/texture_view.h"

#include "imaging/textures/texture_registry.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <memory>

namespace nrv::ui {
namespace {

constexpr int kSlot = 4;

std::shared_ptr<const QImage> filled(QSize size, QColor colour) {
  auto image = std::make_shared<QImage>(size, QImage::Format_RGBA8888);
  image->fill(colour);
  return image;
}

TEST(TextureView, AViewMadeBeforeTheSlotsExistShowsThemOnceTheyAreRegistered) {
  imaging::TextureRegistry registry;
  TextureView view(registry, kSlot, TextureFilter::nearest);  // start-up: nothing registered yet
  view.resize(58, 26);
  view.setTexturesInitialized(true);
  EXPECT_EQ(view.slotValue().image, nullptr);

  registry.add(kSlot, {7, 0, 0, nullptr});
  view.setTexturesInitialized(true);  // the textures came up
  registry.publish(kSlot, {7, 580, 256, filled({580, 256}, Qt::green)});
  EXPECT_EQ(view.slotValue().width, 580);
  EXPECT_EQ(view.sizeHint(), QSize(580, 256));
  EXPECT_EQ(view.grab().toImage().pixelColor(29, 13), QColor(Qt::green));
}

// One-texel lines on a transparent scope image, every fifth row and column.
std::shared_ptr<const QImage> gridOfLines(QSize size) {
  auto image = std::make_shared<QImage>(size, QImage::Format_RGBA8888);
  image->fill(Qt::transparent);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      if (y % 5 == 2 || x % 5 == 2) image->setPixelColor(x, y, QColor(255, 255, 255, 236));
    }
  }
  return image;
}

// Lit pixels in one column (or row) of a grab: how many separate runs of them there are.
int litRuns(const QImage& shot, bool alongColumn, int at) {
  int runs = 0;
  bool inRun = false;
  const int length = alongColumn ? shot.height() : shot.width();
  for (int i = 0; i < length; ++i) {
    const QColor c = alongColumn ? shot.pixelColor(at, i) : shot.pixelColor(i, at);
    const bool lit = qGray(c.rgb()) > 100;
    if (lit && !inRun) ++runs;
    inRun = lit;
  }
  return runs;
}

// A scope drawn smaller than its image keeps every line; drawn larger, each texel is a block.
TEST(TextureView, ShrunkScopeImagesKeepEveryOneTexelLine) {
  struct Case {
    QSize view;
    int rowLines;     // lines crossing a column, as seen
    int columnLines;  // lines crossing a row
  };
  imaging::TextureRegistry registry;
  registry.add(kSlot, {7, 0, 0, nullptr});
  TextureView view(registry, kSlot, TextureFilter::nearest);
  QPalette dark = view.palette();
  dark.setColor(QPalette::Window, Qt::black);
  view.setPalette(dark);
  view.setAutoFillBackground(true);
  view.setTexturesInitialized(true);
  registry.publish(kSlot, {7, 580, 256, gridOfLines({580, 256})});
  // 51 lines across the rows and 116 across the columns; a shrunk side keeps them all, as long
  // as the view has room for them.
  for (const Case c : {Case{{580, 256}, 51, 116}, Case{{410, 181}, 51, 116},
                       Case{{300, 140}, 51, 116}, Case{{1160, 512}, 51, 116}}) {
    SCOPED_TRACE(::testing::Message() << c.view.width() << " x " << c.view.height());
    view.resize(c.view);
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(litRuns(shot, true, 0), c.rowLines);
    EXPECT_EQ(litRuns(shot, false, 0), c.columnLines);
  }
}

TEST(TextureView, ShutdownEmptiesTheRegistryUnderTheViewsWithoutHarm) {
  imaging::TextureRegistry registry;
  registry.add(kSlot, {7, 0, 0, nullptr});
  auto view = std::make_unique<TextureView>(registry, kSlot, TextureFilter::standard);
  view->setTexturesInitialized(true);
  registry.publish(kSlot, {7, 2, 2, filled({2, 2}, Qt::red)});
  std::weak_ptr<const QImage> shown = view->slotValue().image;

  registry.clear();  // the shutdown step unregisters every slot
  view->resize(10, 10);
  view->grab();  // still paints its last frame, which it keeps alive
  EXPECT_FALSE(shown.expired());
  view->setTexturesInitialized(false);
  EXPECT_TRUE(shown.expired()) << "detached, the view lets go of the frame";
  view.reset();  // its subscription outlives the holder safely
}

}  // namespace
}  // namespace nrv::ui
