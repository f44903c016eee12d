// What the download service's answer to the version query says.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace nrv::core {

struct LatestVersion {
  std::string version;
  std::string date;
  bool operator==(const LatestVersion&) const = default;
};
struct NotJson {
  std::string error;  // the parser's text
  bool operator==(const NotJson&) const = default;
};
struct NotAVersion {
  std::string json;  // the decoded value, compact
  bool operator==(const NotAVersion&) const = default;
};

using VersionAnswer = std::variant<LatestVersion, NotJson, NotAVersion>;

// A JSON object with a text under "version" and a text under "date" is a version; other JSON
// is NotAVersion; anything else NotJson. Never throws.
VersionAnswer parseVersionAnswer(std::string_view body);

}  // namespace nrv::core
