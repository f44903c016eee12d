/*
 * Loads the settings first, since the logging switch is then read from the holder, even after a
 * failed load.
 */
#include "core/settings/initialize_settings.h"

#include "core/log/log_service.h"

namespace nrv::core {

bool initializeSettings(StateHolders& holders) {
  const bool loaded = holders.settings.loadSettings(holders.uiState);
  logService().setFileLogging(holders.settings.value().enableLogging);
  return loaded;
}

}  // namespace nrv::core
