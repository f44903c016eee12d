#include "core/folders/native_path.h"

#include <cstdlib>

#include <QDir>
#include <QFile>

namespace nrv::core {
namespace {

// Most specific first: an XDG folder usually lies under HOME.
constexpr const char* environmentFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                              "XDG_DOCUMENTS_DIR", "HOME"};

}  // namespace

std::string nativePathBytes(const QString& path) {
  for (const char* name : environmentFolders) {
    const char* raw = std::getenv(name);
    if (raw == nullptr || raw[0] != '/') {
      continue;
    }
    std::string bytes(raw);
    while (bytes.size() > 1 && bytes.back() == '/') {
      bytes.pop_back();
    }
    // Qt cleans the paths it builds, so the value is compared the same way.
    const QString decoded = QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(bytes)));
    if (path == decoded) {
      return bytes;
    }
    if (path.startsWith(decoded + QLatin1Char('/'))) {
      return bytes + QFile::encodeName(path.mid(decoded.size())).toStdString();
    }
  }
  return QFile::encodeName(path).toStdString();
}

std::filesystem::path nativePath(const QString& path) {
  return std::filesystem::path(nativePathBytes(path));
}

}  // namespace nrv::core
