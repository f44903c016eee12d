/*
 * Converts settings records to and from JSON, and compares and merges them in that form. Both
 * directions walk the record with forEachSettingsField, so the keys and their order come from one
 * place. toJsonValue picks the written form by field type, and SettingsReader picks the matching
 * check by overload; a new field type needs both. Comparing and merging work on the JSON objects,
 * so they need no code for single fields.
 */
#include "core/settings/settings_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/log/escaped_bytes.h"
#include "core/settings/app_settings_fields.h"

namespace nrv::core {
namespace {

// Tells toJsonValue which types are lists; only the std::array specialisation below is true.
template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// ---- writing ------------------------------------------------------------------------

template <typename T>
Json toJsonValue(const T& value) {
  if constexpr (TabledEnum<T>) {
    // Written as an integer because readElement refuses list entries of any other JSON type.
    return static_cast<std::int64_t>(enumIndex(value));
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    // An empty optional still writes its key, with null, which reads back as empty.
    return value ? Json(*value) : Json(nullptr);
  } else if constexpr (IsArray<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) {
      // Recursion gives list entries the same treatment as single fields, enumerations included.
      array.push_back(toJsonValue(element));
    }
    return array;
  } else if constexpr (std::is_same_v<T, std::uint8_t>) {
    return static_cast<int>(value);
  } else {
    // Booleans, numbers and strings convert directly. A double stays a floating-point JSON number,
    // so 1.0 is not written as 1.
    return value;
  }
}

// ---- reading ------------------------------------------------------------------------

std::string describeJsonType(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    // The three number kinds share one name, since the difference between them is never the cause
    // of a "Wrong type" message.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    default:
      return "an unsupported value";
  }
}

// A JSON number truncated towards zero, or none when it does not fit 64 bits or is not finite.
std::optional<std::int64_t> truncatedInteger(const Json& value) {
  // Must come before the is_number_integer test, which is true for unsigned values too. The parser
  // stores non-negative integers as unsigned, so 9223372036854775807 passes here and
  // 9223372036854775808 yields none.
  if (value.is_number_unsigned()) {
    const auto unsignedValue = value.get<std::uint64_t>();
    if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int64_t>(unsignedValue);
  }
  if (value.is_number_integer()) {
    return value.get<std::int64_t>();
  }
  // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  const double truncated = std::trunc(value.get<double>());
  // 2^63 is exactly representable; anything at or past it (or NaN) does not fit.
  if (!(truncated >= -9223372036854775808.0 && truncated < 9223372036854775808.0)) {
    return std::nullopt;
  }
  // Cast only after the check above, because converting a double that does not fit is undefined
  // behaviour.
  return static_cast<std::int64_t>(truncated);
}

// Reads the fields in record order and keeps the first error; once one read has failed
// the later ones do nothing, so the error names the first bad key of the file.
class SettingsReader {
 public:
  // Keeps a reference, so the JSON object must outlive the reader.
  explicit SettingsReader(const Json& object) : object_(object) {}

  const std::optional<SettingsError>& error() const { return error_; }

  template <typename T>
  void operator()(const char* key, T& field) {
    if (error_) {
      return;
    }
    const auto found = object_.find(key);
    // A missing key is read as null. For an optional string that means empty; for other types the
    // next test reports the key as missing before the null is used.
    const Json& value = found == object_.end() ? nullJson_ : *found;
    if (found == object_.end() && !std::is_same_v<T, std::optional<std::string>>) {
      fail(SettingsErrorKind::type, std::string("Missing key ") + key);
      return;
    }
    read(key, value, field);
  }

 private:
  void fail(SettingsErrorKind kind, std::string message) {
    error_ = SettingsError{kind, std::move(message)};
  }

  // Records the type error itself and returns whether the type matched, so a caller only has to
  // stop on false.
  bool expect(const std::string& name, const Json& value, bool matches, const char* expected) {
    if (!matches) {
      fail(SettingsErrorKind::type, "Wrong type for " + name + ": expected " + expected +
                                        ", found " + describeJsonType(value));
    }
    return matches;
  }

  void outOfRange(const std::string& name, const Json& value, const std::string& allowed) {
    fail(SettingsErrorKind::argument,
         "Value out of range for " + name + ": " +
             value.dump(-1, ' ', false, Json::error_handler_t::replace) + " (expected " + allowed +
             ")");
  }

  void read(const std::string& name, const Json& value, bool& field) {
    if (expect(name, value, value.is_boolean(), "a boolean")) {
      field = value.get<bool>();
    }
  }

  void read(const std::string& name, const Json& value, std::string& field) {
    if (expect(name, value, value.is_string(), "a string")) {
      field = value.get<std::string>();
    }
  }

  void read(const std::string& name, const Json& value, std::optional<std::string>& field) {
    if (value.is_null()) {
      // Clears whatever default the new record carried.
      field.reset();
    } else if (expect(name, value, value.is_string(), "a string or null")) {
      field = value.get<std::string>();
    }
  }

  void read(const std::string& name, const Json& value, double& field) {
    // Integers pass too, so 1 is accepted for a double field.
    if (!expect(name, value, value.is_number(), "a number")) {
      return;
    }
    const double number = value.get<double>();
    // JSON text has no literal for NaN or infinity, but a Json value built in code can hold them.
    if (!std::isfinite(number)) {
      outOfRange(name, value, "a finite number");
      return;
    }
    // List entries ("colorFilter[3]") share their list's range.
    const SettingsValueRange range = settingsValueRange(name.substr(0, name.find('[')));
    // For "colorFilter[3]" the lookup above used "colorFilter". A name without a bracket is used
    // whole, since find then gives npos and substr copies everything.
    if (!range.contains(number)) {
      outOfRange(name, value, toText(range));
      return;
    }
    field = number;
  }

  // A number truncated to an integer within [min, max].
  std::optional<std::int64_t> readTruncated(const std::string& name, const Json& value,
                                            std::int64_t min, std::int64_t max) {
    if (!expect(name, value, value.is_number(), "a number")) {
      return std::nullopt;
    }
    // Truncation comes before the range test. With limits 0 to 255, 255.9 is accepted as 255 and
    // -0.5 as 0, while 256 is refused, as is 1e30, which has no 64-bit form.
    const auto integer = truncatedInteger(value);
    if (!integer || *integer < min || *integer > max) {
      outOfRange(name, value, std::to_string(min) + " to " + std::to_string(max));
      return std::nullopt;
    }
    return integer;
  }

  // The one integer field is a table position: a non-negative 32-bit value.
  void read(const std::string& name, const Json& value, int& field) {
    // The upper limit is that of int, so the narrowing cast below cannot change the value.
    if (const auto integer = readTruncated(name, value, 0, std::numeric_limits<int>::max())) {
      field = static_cast<int>(*integer);
    }
  }

  // A colour channel, 0 to 255.
  void read(const std::string& name, const Json& value, std::uint8_t& field) {
    if (const auto integer = readTruncated(name, value, 0, 255)) {
      field = static_cast<std::uint8_t>(*integer);
    }
  }

  // A single enumeration field accepts any number, truncated to its index.
  template <TabledEnum E>
  void read(const std::string& name, const Json& value, E& field) {
    if (!expect(name, value, value.is_number(), "a number")) {
      return;
    }
    const auto integer = truncatedInteger(value);
    // 1.9 selects the member at index 1. A number that does not fit 64 bits skips the lookup and
    // is refused like an unknown index.
    const auto member = integer ? enumFromIndex<E>(*integer) : std::nullopt;
    if (!member) {
      fail(SettingsErrorKind::argument, invalidEnumValueMessage<E>());
      return;
    }
    field = *member;
  }

  template <typename T, std::size_t N>
  void read(const std::string& name, const Json& value, std::array<T, N>& field) {
    if (!expect(name, value, value.is_array(), "an array")) {
      return;
    }
    // The count must match exactly; a short list is not padded and a long one is not cut.
    if (value.size() != N) {
      fail(SettingsErrorKind::argument, "Wrong length for " + name + ": expected " +
                                            std::to_string(N) + " entries, found " +
                                            std::to_string(value.size()));
      return;
    }
    // Stops at the first bad entry. Earlier entries are already stored by then, which does no harm
    // because settingsFromJson discards the whole record on error.
    for (std::size_t i = 0; i < N && !error_; ++i) {
      // The index in the name lets a message point at the entry, and read() strips it again to
      // find the list's range.
      readElement(name + "[" + std::to_string(i) + "]", value[i], field[i]);
    }
  }

  // Handles entries that follow the same rules as a single field. For enumerations the constrained
  // overload below is the better match and is chosen instead.
  template <typename T>
  void readElement(const std::string& name, const Json& value, T& field) {
    read(name, value, field);
  }

  // List elements of an enumeration must be JSON integers: 1.0 is refused like 7 or "1".
  template <TabledEnum E>
  void readElement(const std::string&, const Json& value, E& field) {
    const auto member =
        value.is_number_integer() ? enumFromIndex<E>(*truncatedInteger(value)) : std::nullopt;
    if (!member) {
      fail(SettingsErrorKind::argument, invalidEnumValueMessage<E>());
      return;
    }
    field = *member;
  }

  const Json& object_;
  // A default-constructed Json is null. It is a member so that the reference taken in operator()
  // stays valid throughout the read.
  const Json nullJson_;
  std::optional<SettingsError> error_;
};

}  // namespace

Json settingsToJson(const AppSettings& settings) {
  Json object = Json::object();
  // ordered_json keeps keys in the order of insertion, so the order of this walk becomes the key
  // order of the file.
  forEachSettingsField(
      settings, [&](const char* key, const auto& value) { object[key] = toJsonValue(value); });
  return object;
}

SettingsParseResult settingsFromJson(const Json& object) {
  if (!object.is_object()) {
    return SettingsError{SettingsErrorKind::format, "Invalid JSON object"};
  }
  // Starts with the default values, but none survives unnoticed: each field visited is either
  // assigned or causes an error.
  AppSettings settings;
  SettingsReader reader(object);
  // The error is read from this same object afterwards, so the walk has to call it by reference
  // and not a copy.
  forEachSettingsField(settings, reader);
  if (reader.error()) {
    return *reader.error();
  }
  return settings;
}

SettingsParseResult settingsFromText(std::string_view text) {
  Json decoded;
  try {
    // Besides syntax errors, a number too large for a double, such as 1e999, throws here and is
    // reported as malformed.
    decoded = Json::parse(text);
  } catch (const Json::exception& error) {
    // what() starts with "[json.exception.parse_error.101] "; the rest says where and why.
    std::string reason = error.what();
    if (const auto end = reason.find("] ");
        reason.starts_with("[json.exception.") && end != std::string::npos) {
      reason.erase(0, end + 2);
    }
    // The reason quotes the bytes last read, which need not be text.
    return SettingsError{SettingsErrorKind::format, "Malformed JSON: " + escapeInvalidUtf8(reason)};
  }
  // Text such as [1] is valid JSON and gets this far, then is refused for not being an object.
  return settingsFromJson(decoded);
}

SettingsKeys changedSettingsKeys(const AppSettings& before, const AppSettings& after) {
  SettingsKeys keys;
  const Json beforeObject = settingsToJson(before);
  const Json afterObject = settingsToJson(after);
  for (const auto& [key, value] : afterObject.items()) {
    // at() finds every key, because both objects come from the same walk over the fields.
    if (beforeObject.at(key) != value) {
      keys.insert(key);
    }
  }
  return keys;
}

AppSettings withKeysFrom(const AppSettings& base, const AppSettings& source,
                         const SettingsKeys& keys) {
  // With base {a: 1, b: 2}, source {a: 5, b: 6} and keys {b}, the result is {a: 1, b: 6}.
  Json merged = settingsToJson(base);
  const Json sourceObject = settingsToJson(source);
  for (const std::string& key : keys) {
    // A key the record does not have is skipped, so it cannot add an entry to the merged object.
    if (const auto found = sourceObject.find(key); found != sourceObject.end()) {
      merged[key] = *found;
    }
  }
  // Both records are whole and valid, so their mix is too; should it ever not read back, the
  // source record is the one this instance stands behind.
  const SettingsParseResult read = settingsFromJson(merged);
  const auto* settings = std::get_if<AppSettings>(&read);
  return settings != nullptr ? *settings : source;
}

std::string settingsText(const AppSettings& settings, JsonLayout layout) {
  // An indent of -1 makes dump write everything on one line, without added spaces.
  const int indent = layout == JsonLayout::indented ? 2 : -1;
  return settingsToJson(settings).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace nrv::core
