/*
 * Runs one start-up step: it posts a status, obtains the service through the callback and has it
 * enumerate its sources. Both calls share one try block, so a failure in either reaches the same
 * handler, which passes it to the status, the log and the crash reporter.
 */
#include "input/decklink/decklink_startup.h"

#include <exception>
#include <string>

#include "core/crash/crash_reporter.h"
#include "core/log/log_service.h"
#include "core/log/log_text_utils.h"
#include "core/state/ui_state_operations.h"
#include "input/decklink/decklink_service.h"

namespace nrv::input {

bool loadDeckLinkDevices(core::Observable<core::UIState>& uiState,
                         const std::function<DeckLinkService&()>& service) {
  auto& log = core::logService();
  core::setStatus(uiState, "Loading decklink devices...");
  log.logInfo("Loading decklink devices...", core::LogServices::decklink);
  try {
    // Called inside the try, since an exception from obtaining the service would otherwise leave
    // this function unreported.
    DeckLinkService& deckLink = service();
    deckLink.enumerateDeckLinkSources();
    log.logInfo(core::formatListForLog(
                    "DeckLinkSource", deckLink.sources(),
                    [](const DeckLinkSource& source) { return toText(source); }, true),
                core::LogServices::decklink);
  } catch (const std::exception& error) {
    core::setStatus(uiState, std::string("ERROR loading decklink devices:\n") + error.what(), true);
    log.logError("Failed to load decklink devices:", core::LogServices::decklink, error);
    // std::current_exception() gives this error only while the handler is active, so the call has
    // to stay in this block.
    core::crashReporter().captureException(std::current_exception(), "loadDeckLinkDevices");
  }
  return true;
}

}  // namespace nrv::input
