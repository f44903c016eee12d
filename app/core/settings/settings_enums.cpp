/*
 * Maps colour spaces between the renderer's enumeration and the displayed one by name, since the
 * numbers differ: bt601 is 1 in the first and 0 in the second, so a cast would pick the wrong
 * member.
 */
#include "core/settings/settings_enums.h"

namespace nrv::core {

std::optional<YUVColorSpaces> yuvColorSpaceFor(nrv_rocl_colorspace_e colorSpace) {
  switch (colorSpace) {
    case nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt601:
      return YUVColorSpaces::bt601;
    case nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709:
      return YUVColorSpaces::bt709;
    case nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt2020:
      return YUVColorSpaces::bt2020;
    case nrv_rocl_colorspace_e::nrv_rocl_colorspace_none:
      break;
  }
  // Reached for "none" and for a number that matches no member.
  return std::nullopt;
}

nrv_rocl_colorspace_e rendererColorSpaceFor(YUVColorSpaces colorSpace) {
  switch (colorSpace) {
    case YUVColorSpaces::bt601:
      return nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt601;
    case YUVColorSpaces::bt709:
      return nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt709;
    case YUVColorSpaces::bt2020:
      return nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt2020;
  }
  // An enum variable can hold an unlisted number; that falls back to "none".
  return nrv_rocl_colorspace_e::nrv_rocl_colorspace_none;
}

}  // namespace nrv::core
