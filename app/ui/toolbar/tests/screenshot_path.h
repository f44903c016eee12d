#pragma once
// Where the interface tests leave their PNGs for a reviewer: <build>/screenshots/<name>.
#include <QDir>
#include <QString>

#include <cstdlib>

namespace nrv::ui::testing {

inline QString screenshotPath(const QString& name) {
  const char* buildDir = std::getenv("NRV_BUILD_DIR");
  QDir dir(QString::fromLocal8Bit(buildDir != nullptr ? buildDir : "."));
  dir.mkpath(QStringLiteral("screenshots"));
  return dir.filePath(QStringLiteral("screenshots/") + name);
}

}  // namespace nrv::ui::testing
