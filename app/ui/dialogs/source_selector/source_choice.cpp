/*
 * Turns a choice into a short line of text, which the application's source services use in their
 * warnings when a source cannot be opened.
 */
#include "ui/dialogs/source_selector/source_choice.h"

namespace nrv::ui {
namespace {

// Merges the call operators of several lambdas into one object, from which std::visit picks by
// type. An alternative of SourceChoice that no handler accepts stops the build.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace

std::string toText(const SourceChoice& choice) {
  return std::visit(Overloaded{
                        [](const StopAllSources&) { return std::string("Stop"); },
                        [](const NdiChoice& ndi) {
                          return "NDI " + ndi.source.name() + " (" + ndi.source.url() + ")";
                        },
                        [](const CameraChoice& camera) {
                          return "Camera " + camera.deviceName + " " +
                                 input::toString(camera.mediaType);
                        },
                        [](const DeckLinkChoice& deckLink) {
                          return "DeckLink " + std::to_string(deckLink.persistentId);
                        },
                    },
                    choice);
}

}  // namespace nrv::ui
