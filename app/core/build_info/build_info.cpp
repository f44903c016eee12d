#include "core/build_info/build_info.h"

#include <QLibraryInfo>
#include <QtGlobal>

#include "core/build_info/app_identity.h"

namespace nrv::core {
namespace {

std::string compilerVersion() {
#if defined(__clang__)
  return "Clang " __clang_version__;
#elif defined(__GNUC__)
  return "GCC " __VERSION__;
#else
  return "unknown compiler";
#endif
}

BuildInfo makeDefaultBuildInfo() {
  BuildInfo info;
  info.appVersion = std::string(kAppVersion);
  info.runtimeVersion = compilerVersion() + ", C++" + std::to_string(__cplusplus / 100 % 100);
  info.toolkitVersion = std::string("Qt ") + qVersion();
  info.toolkitRevision = QLibraryInfo::build();
  info.sourceCommit = std::string(40, '0');
#ifdef NDEBUG
  info.buildMode = "release";
#else
  info.buildMode = "debug";
#endif
  return info;
}

// Installed once at the start of the run, before the log service and the crash reporter (which
// are found by name, see logService) read it.
BuildInfo& mutableBuildInfo() {
  static BuildInfo info = makeDefaultBuildInfo();
  return info;
}

}  // namespace

const BuildInfo& buildInfo() { return mutableBuildInfo(); }

void installBuildInfo(FileDigestTable file_digests, std::string source_commit) {
  BuildInfo& info = mutableBuildInfo();
  info.fileDigests = std::move(file_digests);
  if (!source_commit.empty()) {
    info.sourceCommit = std::move(source_commit);
  }
}

std::string formatDigestTable(const FileDigestTable& table) {
  std::string text = "{";
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i > 0) {
      text += ", ";
    }
    text += table[i].path + ": " + table[i].md5;
  }
  return text + "}";
}

std::string versionHeaderText(const BuildInfo& info) {
  std::string text;
  text += "AppVersion: " + info.appVersion + " Pro\n";
  text += "Runtime: " + info.runtimeVersion + "\n";
  text += "Toolkit: " + info.toolkitVersion + "\n";
  text += "ToolkitBuild: " + info.toolkitRevision + "\n";
  text += "GitCommit: " + info.sourceCommit + "\n";
  text += "BuildMode: " + info.buildMode + "\n";
  text += "FileHashes: " + formatDigestTable(info.fileDigests) + "\n";
  return text;
}

}  // namespace nrv::core
