#include "ui/controls/texture_view.h"

#include "imaging/textures/texture_registry.h"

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
