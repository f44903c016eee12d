/*
 * Moves rendered buffers into texture slots: the channel wraps the buffer in an image, the
 * registry publishes it to the slot's watchers, and the image it replaces is let go on a later
 * turn of the event loop. sendOutputsToSlots does this for each image of a render that is not
 * empty.
 */
#include "imaging/textures/frame_sender.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <utility>

#include "core/log/log_service.h"
#include "imaging/textures/texture_interface.h"
#include "imaging/textures/texture_registry.h"

namespace nrv::imaging {
namespace {

// Keeps the image until the timer fires; the image frees its buffer once nobody holds it.
void releaseLater(std::shared_ptr<const QImage> image) {
  QCoreApplication* app = QCoreApplication::instance();
  if (image == nullptr || app == nullptr) {
    return;
  }
  // Even a delay of zero fires only from the event loop, so the image outlives the present call.
  QTimer::singleShot(replacedFrameLifetime, app,
                     [held = std::move(image)]() mutable { held.reset(); });
}

}  // namespace

void sendFrameToRenderer(TextureInterface& channel, int slot, NativeBuffer buffer, int width,
                         int height) {
  TextureRegistry& registry = channel.registry();
  const core::Observable<TextureSlot>* holder = registry.find(slot);
  if (holder == nullptr) {
    return;  // nothing shows this slot: the buffer goes now
  }
  // A copy, not a reference: it keeps the old image alive past publish, which replaces the slot's
  // value.
  const TextureSlot current = holder->value();
  std::shared_ptr<const QImage> image;
  try {
    image = channel.updateFrame(slot, width, height, std::move(buffer));
  } catch (const TextureChannelError& error) {
    core::logService().logError(std::string("Could not show a frame: ") + error.what(),
                                core::LogServices::textures);
    // Leaving before publish keeps the slot's last good image on show.
    return;
  }
  registry.publish(slot, TextureSlot{current.id, width, height, std::move(image)});
  releaseLater(current.image);
}

void sendOutputsToSlots(TextureInterface& channel, RenderOutputs outputs, std::uint32_t frameWidth,
                        std::uint32_t frameHeight, SlotSide side) {
  for (RenderOutput output : allRenderOutputs) {
    // Taken by reference so that the buffer can be moved out of outputs, which this function owns.
    NativeBuffer& image = outputs[output];
    if (image.empty()) {
      continue;
    }
    const int slot = side == SlotSide::live ? liveSlotOf(output) : referenceSlotOf(output);
    sendFrameToRenderer(channel, slot, std::move(image),
                        static_cast<int>(outputWidth(output, frameWidth)),
                        static_cast<int>(outputHeight(output, frameHeight)));
  }
}

}  // namespace nrv::imaging
