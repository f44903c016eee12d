// Facts fixed when the program was built: versions, source commit and the digests of the
// files shipped beside the program.
#pragma once

#include <string>
#include <vector>

namespace nrv::core {

// One shipped file: its path relative to the program's folder ("bin/libnorvantapro_x.so")
// and the MD5 digest it must have, as 32 lower-case hexadecimal digits.
struct FileDigest {
  std::string path;
  std::string md5;
  bool operator==(const FileDigest&) const = default;
};
using FileDigestTable = std::vector<FileDigest>;

struct BuildInfo {
  std::string appVersion;
  std::string runtimeVersion;   // compiler and language standard
  std::string toolkitVersion;   // the Qt library the program runs with
  std::string toolkitRevision;  // how that Qt was built
  std::string sourceCommit;     // 40 hexadecimal digits; zeros when not built from git
  std::string buildMode;        // "release" or "debug"
  FileDigestTable fileDigests;  // empty unless the program installed its table

  bool operator==(const BuildInfo&) const = default;
};

// The build facts of this process. The program installs its generated digest table and
// commit once, before the log service is first used; tests and tools see an empty table. Found by
// name, as the log service and the crash reporter that read it are.
const BuildInfo& buildInfo();
void installBuildInfo(FileDigestTable file_digests, std::string source_commit);

// "{bin/a.so: 0123..., bin/b.cl: 4567...}"; "{}" for an empty table.
std::string formatDigestTable(const FileDigestTable& table);

// The first entry of every run: the lines "AppVersion: ...", runtime, toolkit and revision,
// "GitCommit: ...", "BuildMode: ...", "FileHashes: ...", each ended by "\n".
std::string versionHeaderText(const BuildInfo& info);

}  // namespace nrv::core
