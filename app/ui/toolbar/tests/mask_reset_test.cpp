// Where "Reset Mask" puts the rectangle, for each picture the textures know of.
#include "ui/toolbar/mask_reset.h"

#include "imaging/textures/texture_ids.h"
#include "imaging/textures/texture_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace nrv::ui {
namespace {

namespace ids = imaging::texture_ids;

// One state of the two slots and the rectangle it must lead to. An empty optional leaves the slot
// unregistered, which takes another path than a slot registered with size 0 x 0.
struct ResetCase {
  const char* name;
  std::optional<QSize> live;       // slot 0 registered with this size
  std::optional<QSize> reference;  // slot 1 registered with this size
  core::RectF expected;
};

TEST(MaskReset, TakesTheCentredThirdOfTheBestKnownPicture) {
  // The third of the 1920 x 1080 fallback, expected wherever neither slot is usable.
  const core::RectF hd{640, 360, 1280, 720};
  // The thirds of 1280 are written as quotients because they have no exact decimal form. The 1920
  // x 1 reference has a short side of 1, not above its limit, so it yields the fallback.
  const std::vector<ResetCase> cases{
      {"no textures", std::nullopt, std::nullopt, hd},
      {"4K live picture", QSize(3840, 2160), std::nullopt, {1280, 720, 2560, 1440}},
      {"live slot without a frame, no reference", QSize(0, 0), std::nullopt, hd},
      {"live slot without a frame, a reference still",
       QSize(0, 0),
       QSize(1280, 720),
       {1280.0 / 3, 240, 2560.0 / 3, 480}},
      {"reference of one pixel row", QSize(0, 0), QSize(1920, 1), hd},
  };
  for (const ResetCase& c : cases) {
    // A new registry for each case keeps slots from carrying over.
    imaging::TextureRegistry textures;
    if (c.live)
      textures.add(ids::picture,
                   imaging::TextureSlot{1, c.live->width(), c.live->height(), nullptr});
    if (c.reference) {
      textures.add(ids::pictureReference,
                   imaging::TextureSlot{2, c.reference->width(), c.reference->height(), nullptr});
    }
    EXPECT_EQ(centredThird(maskReferenceSize(textures)), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace nrv::ui
