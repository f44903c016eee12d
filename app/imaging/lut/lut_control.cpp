/*
 * Applies the LUT part of the settings to both renderer instances. start() runs follow() once on
 * the current settings, and the subscription runs it again on later ones. follow() compares them
 * with loadedPath_, enabled_ and intensity_ and calls only the loader or setter whose value
 * differs. Loading and setting the intensity also write to the settings, so each notes its new
 * value in the member first; a follow() caused by that write then finds nothing to do.
 */
#include "imaging/lut/lut_control.h"

#include <algorithm>
#include <cstring>

#include "core/events/event_bus.h"
#include "core/files/folder_file_list.h"
#include "core/log/log_service.h"
#include "imaging/lut/cube_lut.h"
#include "imaging/renderer/renderer_codes.h"

namespace nrv::imaging {
namespace {

constexpr RendererInstance bothInstances[] = {RendererInstance::live, RendererInstance::reference};

void logError(const std::string& text) {
  core::logService().logError(text, core::LogServices::gfx);
}

// Runs call on both instances; each failure is logged with what, and the result is whether
// both succeeded.
template <class Call>
bool onBoth(const std::string& what, Call&& call) {
  // Only ever goes from true to false, so a failure on the live instance is remembered while the
  // reference instance still gets its call.
  bool ok = true;
  for (RendererInstance instance : bothInstances) {
    try {
      const nrv_rocl_result_e result = call(instance);
      if (result != nrv_rocl_res_ok) {
        logError(what + ": " + rendererResultText(result));
        ok = false;
      }
    } catch (const std::exception& e) {
      // An exception counts as a failure of this one instance; the loop goes on.
      logError(what + ": " + e.what());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

LutControl::LutControl(RendererService& renderer, core::SettingsService& settings,
                       core::AppEvent& displaySettingsChanged)
    : renderer_(renderer), settings_(settings), displaySettingsChanged_(displaySettingsChanged) {}

void LutControl::start() {
  follow(settings_.value());
  watch_ = settings_.subscribe([this](const core::AppSettings& next) { follow(next); });
}

void LutControl::follow(const core::AppSettings& settings) {
  // A null or empty path uploads nothing and leaves loadedPath_ as it was.
  if (settings.lutPath && !settings.lutPath->empty() && settings.lutPath != loadedPath_) {
    loadLutFile(*settings.lutPath);
  }
  // enabled_ and intensity_ start as nullopt, which differs from every value, so the first
  // follow() pushes both even when the switch is off.
  if (enabled_ != settings.lutEnabled) setEnabled(settings.lutEnabled);
  if (intensity_ != settings.lutIntensity) setIntensity(settings.lutIntensity);
}

bool LutControl::loadLutFile(const std::string& path) {
  std::error_code ec;
  // With the error_code overload a path that cannot be examined gives false instead of throwing,
  // and is handled as a missing file.
  if (!std::filesystem::exists(path, ec)) {
    logError("Failed to open LUT.");
    loadedPath_ = path;  // not tried again until the path changes
    settings_.update([](core::AppSettings next) {
      next.lutPath = std::nullopt;
      return next;
    });
    return false;
  }
  // Set before any settings update below, so that a follow() run by the update sees the same path
  // and does not load the file a second time.
  loadedPath_ = path;
  const auto clearPath = [this] {
    settings_.update([](core::AppSettings next) {
      next.lutPath = std::nullopt;
      return next;
    });
  };
  std::optional<std::vector<float>> table;
  std::uint32_t edge = 0;
  try {
    const LutFile lut = parseCubeLut(path);
    table = lutToFloatArray(lut);
    // Without a 3D size the edge is 0, but then there is no table either and the function returns
    // before the upload.
    edge = static_cast<std::uint32_t>(lut.size3d.value_or(0));
  } catch (const LutError& e) {
    logError(std::string("Couldn't open LUT file:\n") + e.what());
    clearPath();
    return false;
  }
  if (!table) {
    logError("LUT is not a 3D LUT.");
    clearPath();
    return false;
  }
  // Stored before the upload: a failed renderer call returns false but leaves the path in the
  // settings.
  settings_.update([&path](core::AppSettings next) {
    next.lutPath = path;
    return next;
  });
  return uploadToBoth(std::move(*table), edge);
}

bool LutControl::uploadToBoth(std::vector<float> table, std::uint32_t edge) {
  NativeBuffer buffer = NativeBuffer::allocateZeroed(table.size() * sizeof(float));
  std::memcpy(buffer.data(), table.data(), table.size() * sizeof(float));
  // A view into buffer, so buffer may be moved away only after both instances have been called.
  const std::span<const float> held(reinterpret_cast<const float*>(buffer.data()), table.size());
  const bool ok = onBoth("Failed to update the LUT", [&](RendererInstance instance) {
    return renderer_.library().updateLut(instance, held, edge);
  });
  renderer_.holdLut(std::move(buffer));
  if (ok) core::logService().logInfo("Updated the LUT.", core::LogServices::gfx);
  core::broadcastEvent(displaySettingsChanged_);  // the reference renders again
  return ok;
}

bool LutControl::setEnabled(bool enabled) {
  // Holds what was asked for, not what the renderer accepted: follow() does not repeat a failed
  // switch while the setting stays the same.
  enabled_ = enabled;
  const bool ok = onBoth("Failed to switch the LUT", [&](RendererInstance instance) {
    return renderer_.library().toggleLut(instance, enabled);
  });
  if (ok) {
    core::logService().logInfo(
        std::string("Set LUT to ") + (enabled ? "enabled" : "disabled") + ".",
        core::LogServices::gfx);
  }
  return ok;
}

bool LutControl::setIntensity(double intensity) {
  // Out-of-range input is clamped and written back: a setting of 1.7 becomes 1.0, and the follow()
  // for that write compares 1.0 with 1.0 and stops.
  const double stored = std::clamp(intensity, 0.0, 1.0);
  intensity_ = stored;
  settings_.update([stored](core::AppSettings next) {
    next.lutIntensity = stored;
    return next;
  });
  const bool ok = onBoth("Failed to set the LUT intensity", [&](RendererInstance instance) {
    return renderer_.library().updateLutIntensity(instance, static_cast<float>(stored));
  });
  if (ok) {
    core::logService().logInfo("Set LUT intensity to " + std::to_string(stored) + ".",
                               core::LogServices::gfx);
  }
  return ok;
}

std::vector<std::filesystem::path> listLutFiles(const std::filesystem::path& folder) {
  return core::listFilesWithExtension(folder, ".cube");
}

}  // namespace nrv::imaging
