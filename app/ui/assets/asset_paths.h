#pragma once
// Resource paths of the graphics the interface ships (drawn by make_graphics.sh).
#include <QString>

namespace nrv::ui::assets {

inline QString transparencyTile() {
  return QStringLiteral(":/assets/graphics/transparency500.png");
}
inline QString titleBarIcon() { return QStringLiteral(":/assets/graphics/icon_shadow_pro.png"); }
inline QString whiteLogo() { return QStringLiteral(":/assets/graphics/logo_white_pro.png"); }

}  // namespace nrv::ui::assets
