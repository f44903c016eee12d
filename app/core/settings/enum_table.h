// Strict conversions between an enumeration's members and their stored forms: the
// 0-based index (what config.json holds), the member name and the native code (the
// underlying value, which for the renderer's enumerations is what the renderer expects).
// Each enumeration provides an EnumTable specialisation listing its members in index order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/log/app_errors.h"

namespace nrv::core {

template <typename E>
struct EnumMember {
  E value;
  std::string_view name;
};

// Specialise with: static constexpr std::string_view name; static constexpr std::array members.
template <typename E>
struct EnumTable;

// An enumeration with an EnumTable.
template <typename E>
concept TabledEnum = std::is_enum_v<E> && requires {
  EnumTable<E>::members;
};

template <typename E>
constexpr std::size_t enumMemberCount() {
  return EnumTable<E>::members.size();
}

// The member at a 0-based index, or none for an index below 0 or past the last member.
template <typename E>
constexpr std::optional<E> enumFromIndex(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(enumMemberCount<E>())) {
    return std::nullopt;
  }
  return EnumTable<E>::members[static_cast<std::size_t>(index)].value;
}

template <typename E>
constexpr std::size_t enumIndex(E value) {
  const auto& members = EnumTable<E>::members;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].value == value) {
      return i;
    }
  }
  return members.size();  // unreachable for a listed member
}

template <typename E>
constexpr std::string_view enumMemberName(E value) {
  const std::size_t index = enumIndex(value);
  return index < enumMemberCount<E>() ? EnumTable<E>::members[index].name : std::string_view{};
}

template <typename E>
constexpr std::optional<E> enumFromName(std::string_view name) {
  for (const auto& member : EnumTable<E>::members) {
    if (member.name == name) {
      return member.value;
    }
  }
  return std::nullopt;
}

template <typename E>
constexpr std::optional<E> enumFromCode(std::int64_t code) {
  for (const auto& member : EnumTable<E>::members) {
    if (static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(member.value)) == code) {
      return member.value;
    }
  }
  return std::nullopt;
}

// "ScopeTypes.luma": the form used in log lines and record texts.
template <typename E>
std::string enumText(E value) {
  return std::string(EnumTable<E>::name) + "." + std::string(enumMemberName(value));
}

// The message of a failed index conversion, e.g. "Invalid value for ScopeTypes".
template <typename E>
std::string invalidEnumValueMessage() {
  return "Invalid value for " + std::string(EnumTable<E>::name);
}

// The message of a failed name or code conversion, e.g. "Unknown value for ScopeTypes: 7".
template <typename E>
std::string unknownEnumValueMessage(std::string_view value) {
  return "Unknown value for " + std::string(EnumTable<E>::name) + ": " + std::string(value);
}

// Throwing forms, for callers that treat a bad stored or native value as an argument error.
template <typename E>
E parseEnumIndex(std::int64_t index) {
  if (const auto value = enumFromIndex<E>(index)) {
    return *value;
  }
  throw ArgumentError(invalidEnumValueMessage<E>());
}

template <typename E>
E parseEnumName(std::string_view name) {
  if (const auto value = enumFromName<E>(name)) {
    return *value;
  }
  throw ArgumentError(unknownEnumValueMessage<E>(name));
}

template <typename E>
E parseEnumCode(std::int64_t code) {
  if (const auto value = enumFromCode<E>(code)) {
    return *value;
  }
  throw ArgumentError(unknownEnumValueMessage<E>(std::to_string(code)));
}

}  // namespace nrv::core
