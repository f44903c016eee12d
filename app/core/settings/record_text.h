// Text forms of records for log lines: "Name(field: value, field: value)". Doubles always
// show a fraction or exponent ("1.0", "0.3", "1e+21"), lists print in brackets, maps in
// braces, enumerations as "Type.member" and a missing optional value as "null".
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/settings/enum_table.h"

namespace nrv::core {

std::string formatDouble(double value);

// Records give their text form through a free toText found by argument-dependent lookup.
template <typename T>
concept HasTextForm = requires(const T& value) {
  { toText(value) } -> std::convertible_to<std::string>;
};

inline std::string valueText(bool value) { return value ? "true" : "false"; }
inline std::string valueText(double value) { return formatDouble(value); }
inline std::string valueText(const std::string& value) { return value; }
inline std::string valueText(std::string_view value) { return std::string(value); }

template <std::integral T>
requires(!std::same_as<T, bool>) std::string valueText(T value) {
  return std::to_string(
      static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value));
}

template <TabledEnum E>
std::string valueText(E value) {
  return enumText(value);
}

template <HasTextForm T>
std::string valueText(const T& value) {
  return toText(value);
}

template <typename T>
std::string valueText(const std::optional<T>& value);

template <typename Range>
std::string listText(const Range& range) {
  std::string text = "[";
  bool first = true;
  for (const auto& element : range) {
    if (!first) {
      text += ", ";
    }
    first = false;
    text += valueText(element);
  }
  return text + "]";
}

template <typename T, std::size_t N>
std::string valueText(const std::array<T, N>& values) {
  return listText(values);
}

template <typename T>
std::string valueText(const std::vector<T>& values) {
  return listText(values);
}

template <typename K, typename V>
std::string valueText(const std::map<K, V>& entries) {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : entries) {
    if (!first) {
      text += ", ";
    }
    first = false;
    text += valueText(key) + ": " + valueText(value);
  }
  return text + "}";
}

template <typename T>
std::string valueText(const std::optional<T>& value) {
  return value ? valueText(*value) : std::string("null");
}

// Builds "TypeName(first: 1, second: [1.0, 2.0])" one field at a time.
class RecordText {
 public:
  explicit RecordText(std::string_view typeName) : text_(typeName) { text_ += "("; }

  template <typename T>
  RecordText& field(std::string_view name, const T& value) {
    if (fieldCount_++ > 0) {
      text_ += ", ";
    }
    text_ += name;
    text_ += ": ";
    text_ += valueText(value);
    return *this;
  }

  std::string str() const { return text_ + ")"; }

 private:
  std::string text_;
  int fieldCount_ = 0;
};

}  // namespace nrv::core
