/*
 * Parses the body once and sorts it by outcome: a parser exception becomes NotJson, an object with
 * both texts LatestVersion, and all other JSON NotAVersion.
 */
#include "core/update/version_answer.h"

#include <nlohmann/json.hpp>

namespace nrv::core {

VersionAnswer parseVersionAnswer(std::string_view body) {
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(body);
  } catch (const nlohmann::json::exception& e) {
    return NotJson{e.what()};
  }
  if (value.is_object()) {
    const auto version = value.find("version");
    const auto date = value.find("date");
    if (version != value.end() && version->is_string() && date != value.end() &&
        date->is_string()) {
      return LatestVersion{version->get<std::string>(), date->get<std::string>()};
    }
  }
  // With `replace`, dump() substitutes invalid UTF-8 where it would otherwise throw.
  return NotAVersion{value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace nrv::core
