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
  QTimer::singleShot(replacedFrameLifetime, app,
                     [held = std::move(image)]() mutable { held.reset(); });
}

}  // namespace

void sendFrameToRenderer(int slot, NativeBuffer buffer, int width, int height) {
  TextureRegistry& registry = textureRegistry();
  const core::Observable<TextureSlot>* holder = registry.find(slot);
  if (holder == nullptr) {
    return;  // nothing shows this slot: the buffer goes now
  }
  const TextureSlot current = holder->value();
  std::shared_ptr<const QImage> image;
  try {
    image = textureInterface().updateFrame(slot, width, height, std::move(buffer));
  } catch (const TextureChannelError& error) {
    core::logService().logError(std::string("Could not show a frame: ") + error.what(),
                                core::LogServices::textures);
    return;
  }
  registry.publish(slot, TextureSlot{current.id, width, height, std::move(image)});
  releaseLater(current.image);
}

}  // namespace nrv::imaging
