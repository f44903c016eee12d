/*
 * Checks the JSON form of the settings in both directions. Writing is compared with a fixed key
 * order and with golden files; reading is tested by taking a valid object, spoiling one key and
 * comparing the error's kind and text. settingsFromJson() judges an object already parsed, while
 * settingsFromText() also covers malformed text. The kinds split the failures: format for text
 * that is no JSON object, type for a missing key or a wrong JSON type, argument for a value that
 * is not allowed.
 */
#include "core/settings/settings_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/log/escaped_bytes.h"

namespace nrv::core {
namespace {

// Written out by hand, not taken from the code under test, so a key that is renamed, moved or
// dropped there fails here. A new setting has to be added at its place in the file.
const std::vector<std::string> keysInFileOrder = {
    "audioLevelEnabled",
    "audioOutputEnabled",
    "audioDeviceName",
    "audioAPIName",
    "colorFilter",
    "colorFilterEnabled",
    "coloredVectorscopeBoxes",
    "showSMPTEVectorscopeBoxes",
    "enableLogging",
    "colorSpaceOverride",
    "lutEnabled",
    "lutPath",
    "lutIntensity",
    "falseColorMapPath",
    "falseColorFromPreset",
    "falseColorPresetIndex",
    "linesEnabled",
    "peakingEnabled",
    "peakingColor",
    "peakingThreshold",
    "peakingGain",
    "edgeDetectionMethod",
    "scaleEnabled",
    "scaleTypes",
    "scopeLayout",
    "squareScopeType",
    "vScopeScale",
    "zebraThreshold",
};

// Every field away from its default, so a key read into the wrong field shows.
AppSettings everyFieldChanged() {
  AppSettings s;
  s.audioLevelEnabled = true;
  s.audioOutputEnabled = true;
  // The two escaped bytes are one non-ASCII character in UTF-8, so the round trip covers text
  // beyond ASCII.
  s.audioDeviceName = "Lautsprecher (Realtek\xC2\xAE Audio)";
  s.audioAPIName = "ALSA";
  for (std::size_t i = 0; i < s.colorFilter.size(); ++i) {
    // Gives 20 different values, from -1.0 at index 0 to 3.75 at index 19, so entries that change
    // places show. Quarters are exact in binary, which keeps rounding out of it.
    s.colorFilter[i] = 0.25 * static_cast<double>(i) - 1.0;
  }
  s.colorFilterEnabled = true;
  s.coloredVectorscopeBoxes = false;
  s.showSMPTEVectorscopeBoxes = false;
  s.enableLogging = false;
  s.colorSpaceOverride = nrv_rocl_colorspace_e::nrv_rocl_colorspace_bt2020;
  s.lutEnabled = true;
  s.lutPath = "/home/user/Documents/NorvantaPRO/luts/film.cube";
  s.lutIntensity = 0.125;
  // One path is null and the other holds text, so a round trip covers both forms.
  s.falseColorMapPath.reset();
  s.falseColorFromPreset = false;
  s.falseColorPresetIndex = 2;
  s.linesEnabled = {false, true, false, true, false};
  s.peakingEnabled = true;
  s.peakingColor = {255, 0, 128, 64};
  s.peakingThreshold = 0.4;
  s.peakingGain = 7.5;
  s.edgeDetectionMethod = nrv_rocl_edge_detection_method_e::nrv_rocl_edgedet_laplacian;
  s.scaleEnabled = {true, false, true, false, true};
  s.scaleTypes = {WFScaleTypes::bits, WFScaleTypes::percentage, WFScaleTypes::bits,
                  WFScaleTypes::bits, WFScaleTypes::percentage};
  s.scopeLayout = {ScopeTypes::rgbBlackLevel, ScopeTypes::yuvParade, ScopeTypes::luma};
  s.squareScopeType = SquareScopeTypes::diamond;
  s.vScopeScale = 2.25;
  s.zebraThreshold = 0.95;
  return s;
}

std::string readRefFile(const std::string& name) {
  // Binary mode keeps line ends as they are. A file that cannot be opened yields an empty string,
  // which then fails the comparison instead of stopping the test here.
  std::ifstream in(std::string(NRV_SETTINGS_REF_DIR) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Compares with a golden file; on a difference writes what it got into the working folder.
void expectMatchesRef(const std::string& got, const std::string& refName) {
  const std::string expected = readRefFile(refName);
  if (got != expected) {
    std::ofstream(refName + ".got", std::ios::binary) << got;
  }
  EXPECT_EQ(got, expected) << refName;
}

TEST(SettingsJson, WritesEveryKeyInFileOrder) {
  // The object has to keep its keys in the order they were added; sorted by name, audioAPIName
  // would come before audioLevelEnabled.
  const Json object = settingsToJson(defaultSettings());
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) {
    keys.push_back(key);
  }
  EXPECT_EQ(keys, keysInFileOrder);
}

// Both layouts are in use: a file created on first run is compact, and the indented form has its
// own golden file. A changed default needs both files changed.
TEST(SettingsJson, DefaultFilesMatchTheGoldenFiles) {
  expectMatchesRef(settingsText(defaultSettings(), JsonLayout::compact),
                   "default_config_compact.json");
  expectMatchesRef(settingsText(defaultSettings(), JsonLayout::indented),
                   "default_config_indented.json");
}

TEST(SettingsJson, RoundTripKeepsEveryField) {
  const AppSettings original = everyFieldChanged();
  for (const auto layout : {JsonLayout::compact, JsonLayout::indented}) {
    const SettingsParseResult back = settingsFromText(settingsText(original, layout));
    // The message is built only when the assertion fails, so std::get does not throw when the
    // result is a record.
    ASSERT_TRUE(std::holds_alternative<AppSettings>(back)) << std::get<SettingsError>(back).message;
    EXPECT_EQ(std::get<AppSettings>(back), original);
  }
}

TEST(SettingsJson, WholeNumbersOfDoubleFieldsKeepTheirFraction) {
  AppSettings settings;
  settings.peakingGain = 5.0;
  const std::string text = settingsText(settings, JsonLayout::compact);
  EXPECT_NE(text.find("\"peakingGain\":5.0"), std::string::npos) << text;
  // The comma right after the 0 matters: it shows that an integer field gets no ".0", while a
  // whole number in a double field does.
  EXPECT_NE(text.find("\"falseColorPresetIndex\":0,"), std::string::npos) << text;
}

TEST(SettingsJson, EachMissingKeyFailsExceptThePaths) {
  for (const auto& key : keysInFileOrder) {
    // Built anew for each key, so exactly one is missing. lutPath has text in this record, so an
    // empty result comes from the missing key and not from the value.
    Json object = settingsToJson(everyFieldChanged());
    object.erase(key);
    const SettingsParseResult result = settingsFromJson(object);
    // For a path, a missing key reads the same as null. It does not fall back to the default, and
    // it is not an error.
    if (key == "lutPath" || key == "falseColorMapPath") {
      ASSERT_TRUE(std::holds_alternative<AppSettings>(result)) << key;
      const AppSettings& read = std::get<AppSettings>(result);
      EXPECT_FALSE((key == "lutPath" ? read.lutPath : read.falseColorMapPath).has_value()) << key;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<SettingsError>(result)) << key;
    EXPECT_EQ(std::get<SettingsError>(result),
              (SettingsError{SettingsErrorKind::type, "Missing key " + key}));
  }
}

TEST(SettingsJson, EachKeyOfTheWrongTypeFails) {
  for (const auto& key : keysInFileOrder) {
    Json object = settingsToJson(defaultSettings());
    const bool isText = object[key].is_string();
    // Text fields get a boolean and the others get text. A path would accept text, so this relies
    // on both default paths being strings; a null default would be given a valid value here.
    object[key] = isText ? Json(true) : Json("text");
    const SettingsParseResult result = settingsFromJson(object);
    ASSERT_TRUE(std::holds_alternative<SettingsError>(result)) << key;
    const SettingsError& error = std::get<SettingsError>(result);
    EXPECT_EQ(error.kind, SettingsErrorKind::type) << key;
    EXPECT_TRUE(error.message.starts_with("Wrong type for " + key + ": expected "))
        << error.message;
  }
}

// One key of a default record and the value put in its place, as JSON text, with the exact error
// expected. Since the rest of the record is valid, the error can only come from that key.
struct BadValueCase {
  const char* key;
  const char* valueJson;
  SettingsErrorKind kind;
  const char* message;
};

TEST(SettingsJson, BadValuesFailWithAClearText) {
  using K = SettingsErrorKind;
  // A wrong JSON type is a type error, and a wrong index, length or range is an argument error.
  // Enum lists differ: an entry "1" counts as an invalid index, and so does 1.0, although a single
  // enum field accepts 1.0. The huge numbers test conversion: 1e300 fits no integer, and
  // 18446744073709551615 is 2^64 - 1, which would turn into -1 as a signed 64-bit number, so the
  // message must quote it unchanged.
  const BadValueCase cases[] = {
      {"audioLevelEnabled", "null", K::type,
       "Wrong type for audioLevelEnabled: expected a boolean, found null"},
      {"audioDeviceName", "null", K::type,
       "Wrong type for audioDeviceName: expected a string, found null"},
      {"lutPath", "7", K::type,
       "Wrong type for lutPath: expected a string or null, found a number"},
      {"squareScopeType", "3", K::argument, "Invalid value for SquareScopeTypes"},
      {"squareScopeType", "-1", K::argument, "Invalid value for SquareScopeTypes"},
      {"squareScopeType", "1e300", K::argument, "Invalid value for SquareScopeTypes"},
      {"colorSpaceOverride", "4", K::argument, "Invalid value for nrv_rocl_colorspace_e"},
      {"edgeDetectionMethod", "2", K::argument,
       "Invalid value for nrv_rocl_edge_detection_method_e"},
      {"scopeLayout", "[0, 1.0, 2]", K::argument, "Invalid value for ScopeTypes"},
      {"scopeLayout", "[0, \"1\", 2]", K::argument, "Invalid value for ScopeTypes"},
      {"scopeLayout", "[0, 5, 2]", K::argument, "Invalid value for ScopeTypes"},
      {"scaleTypes", "[0, 0, -1, 0, 0]", K::argument, "Invalid value for WFScaleTypes"},
      {"scopeLayout", "[0, 1]", K::argument,
       "Wrong length for scopeLayout: expected 3 entries, found 2"},
      {"colorFilter", "[1, 0, 0]", K::argument,
       "Wrong length for colorFilter: expected 20 entries, found 3"},
      {"linesEnabled", "[true, true, true, true, true, true]", K::argument,
       "Wrong length for linesEnabled: expected 5 entries, found 6"},
      {"scaleEnabled", "[]", K::argument,
       "Wrong length for scaleEnabled: expected 5 entries, found 0"},
      {"scaleTypes", "[0, 0, 0, 0]", K::argument,
       "Wrong length for scaleTypes: expected 5 entries, found 4"},
      {"peakingColor", "[0, 255, 0]", K::argument,
       "Wrong length for peakingColor: expected 4 entries, found 3"},
      {"peakingColor", "[0, 256, 0, 255]", K::argument,
       "Value out of range for peakingColor[1]: 256 (expected 0 to 255)"},
      {"peakingColor", "[0, 255, -1, 255]", K::argument,
       "Value out of range for peakingColor[2]: -1 (expected 0 to 255)"},
      {"peakingColor", "[0, 255, 0, true]", K::type,
       "Wrong type for peakingColor[3]: expected a number, found a boolean"},
      {"linesEnabled", "[true, 1, true, true, true]", K::type,
       "Wrong type for linesEnabled[1]: expected a boolean, found a number"},
      {"falseColorPresetIndex", "-1", K::argument,
       "Value out of range for falseColorPresetIndex: -1 (expected 0 to 2147483647)"},
      {"falseColorPresetIndex", "2147483648", K::argument,
       "Value out of range for falseColorPresetIndex: 2147483648 (expected 0 to 2147483647)"},
      {"falseColorPresetIndex", "18446744073709551615", K::argument,
       "Value out of range for falseColorPresetIndex: 18446744073709551615 (expected 0 to "
       "2147483647)"},
      // Numbers the renderer takes stay within the range of their control, and every other
      // number within a float's range.
      {"zebraThreshold", "1e39", K::argument,
       "Value out of range for zebraThreshold: 1e+39 (expected -0.1 to 1.1)"},
      {"zebraThreshold", "1.2", K::argument,
       "Value out of range for zebraThreshold: 1.2 (expected -0.1 to 1.1)"},
      {"zebraThreshold", "-0.25", K::argument,
       "Value out of range for zebraThreshold: -0.25 (expected -0.1 to 1.1)"},
      {"peakingThreshold", "1e308", K::argument,
       "Value out of range for peakingThreshold: 1e+308 (expected 0 to 1)"},
      {"peakingThreshold", "-0.01", K::argument,
       "Value out of range for peakingThreshold: -0.01 (expected 0 to 1)"},
      {"peakingGain", "10.5", K::argument,
       "Value out of range for peakingGain: 10.5 (expected 0 to 10)"},
      {"lutIntensity", "2", K::argument,
       "Value out of range for lutIntensity: 2 (expected 0 to 1)"},
      {"vScopeScale", "-1e39", K::argument,
       "Value out of range for vScopeScale: -1e+39 (expected -3.40282e+38 to 3.40282e+38)"},
      {"colorFilter", "[1, 0, 0, 1e39, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0]",
       K::argument,
       "Value out of range for colorFilter[3]: 1e+39 (expected -3.40282e+38 to 3.40282e+38)"},
  };
  for (const auto& c : cases) {
    Json object = settingsToJson(defaultSettings());
    object[c.key] = Json::parse(c.valueJson);
    const SettingsParseResult result = settingsFromJson(object);
    ASSERT_TRUE(std::holds_alternative<SettingsError>(result)) << c.key << " = " << c.valueJson;
    // Kind and text are compared together, so a right message under the wrong kind fails too.
    EXPECT_EQ(std::get<SettingsError>(result), (SettingsError{c.kind, c.message}))
        << c.key << " = " << c.valueJson;
  }
}

TEST(SettingsJson, NumbersAreTruncatedWhereTheFieldIsAnInteger) {
  Json object = settingsToJson(defaultSettings());
  // The fraction is dropped, not rounded: 0.9 becomes 0 and 255.99 becomes 255. The latter is
  // accepted although it is above 255, so the limit applies to the truncated value.
  object["peakingColor"] = Json::parse("[0.9, 255, 0, 255.99]");
  object["squareScopeType"] = Json::parse("1.0");
  object["falseColorPresetIndex"] = Json::parse("2.7");
  // The opposite case: a whole number is fine for a double field and reads as 1.0.
  object["lutIntensity"] = Json::parse("1");
  const SettingsParseResult result = settingsFromJson(object);
  ASSERT_TRUE(std::holds_alternative<AppSettings>(result))
      << std::get<SettingsError>(result).message;
  const AppSettings& read = std::get<AppSettings>(result);
  EXPECT_EQ(read.peakingColor, (RgbaBytes{0, 255, 0, 255}));
  EXPECT_EQ(read.squareScopeType, SquareScopeTypes::chroma);
  EXPECT_EQ(read.falseColorPresetIndex, 2);
  EXPECT_EQ(read.lutIntensity, 1.0);
}

TEST(SettingsJson, NumbersAtTheEndsOfTheirRangesAreAccepted) {
  Json object = settingsToJson(defaultSettings());
  // The limits themselves are allowed: -0.1 is the lowest zebra threshold, 1 the highest peaking
  // threshold and 0 the lowest gain. 3.4e38 lies just inside the float range, which ends near
  // 3.40282e38.
  object["zebraThreshold"] = -0.1;
  object["peakingThreshold"] = 1;
  object["peakingGain"] = 0;
  object["vScopeScale"] = 3.4e38;
  const SettingsParseResult result = settingsFromJson(object);
  ASSERT_TRUE(std::holds_alternative<AppSettings>(result))
      << std::get<SettingsError>(result).message;
  EXPECT_EQ(std::get<AppSettings>(result).zebraThreshold, -0.1);
}

TEST(SettingsJson, BytesQuotedFromARefusedFileAreEscaped) {
  // Three ways to break UTF-8: a continuation byte with no start, a start byte followed by a plain
  // letter, and a two-byte start at the end of the text. The error quotes such bytes, and the
  // message is also shown and logged.
  for (const char* text : {"\x9B", "{\"audioDeviceName\": \"\xE9t\xE9\"}", "{\"a\": \xC3"}) {
    const SettingsParseResult result = settingsFromText(text);
    ASSERT_TRUE(std::holds_alternative<SettingsError>(result)) << text;
    const std::string& message = std::get<SettingsError>(result).message;
    EXPECT_TRUE(message.starts_with("Malformed JSON: ")) << message;
    // Escaping leaves valid UTF-8 unchanged, so equality shows that nothing invalid is left in the
    // message; the check after it shows that the bytes were written as \x text and not dropped.
    EXPECT_EQ(escapeInvalidUtf8(message), message) << "not valid UTF-8: " << message;
    EXPECT_NE(message.find("\\x"), std::string::npos) << message;
  }
}

TEST(SettingsJson, TheFirstBadKeyInFileOrderIsReported) {
  Json object = settingsToJson(defaultSettings());
  // The last key is spoiled first and an earlier one second, so the report has to follow the file
  // order, not the order of these assignments. Assigning to a key that exists does not move it.
  object["zebraThreshold"] = "high";
  object["audioAPIName"] = 3;
  const SettingsParseResult result = settingsFromJson(object);
  ASSERT_TRUE(std::holds_alternative<SettingsError>(result));
  EXPECT_EQ(std::get<SettingsError>(result).message,
            "Wrong type for audioAPIName: expected a string, found a number");
}

TEST(SettingsJson, TextThatIsNotAJsonObjectFails) {
  // The first four are valid JSON but not objects. The rest do not parse: empty text, text cut
  // short, a number too large for a double, and a byte that is not UTF-8.
  const std::pair<const char*, const char*> cases[] = {
      {"[]", "Invalid JSON object"},
      {"3", "Invalid JSON object"},
      {"\"config\"", "Invalid JSON object"},
      {"null", "Invalid JSON object"},
      {"", "Malformed JSON: "},
      {"{\"audioLevelEnabled\": fals", "Malformed JSON: "},
      {"{\"lutIntensity\": 1e999}", "Malformed JSON: "},
      {"{\"audioDeviceName\": \"\xFF\"}", "Malformed JSON: "},
  };
  for (const auto& [text, messageStart] : cases) {
    const SettingsParseResult result = settingsFromText(text);
    ASSERT_TRUE(std::holds_alternative<SettingsError>(result)) << text;
    const SettingsError& error = std::get<SettingsError>(result);
    EXPECT_EQ(error.kind, SettingsErrorKind::format) << text;
    // Only the start is compared, because the rest of a malformed-text message comes from the JSON
    // library.
    EXPECT_TRUE(error.message.starts_with(messageStart)) << text << " -> " << error.message;
    // The library's own exception tag must be cut off, since this text reaches the user in the
    // status line.
    EXPECT_EQ(error.message.find("[json.exception"), std::string::npos) << error.message;
  }
}

TEST(SettingsJson, NonFiniteNumbersInACodeBuiltObjectAreRefused) {
  Json object = settingsToJson(defaultSettings());
  // JSON text has no way to write NaN, so settingsFromText() cannot produce this; only an object
  // built in code can. It is still a number, hence an argument error and not a type error.
  object["vScopeScale"] = std::nan("");
  const SettingsParseResult result = settingsFromJson(object);
  ASSERT_TRUE(std::holds_alternative<SettingsError>(result));
  EXPECT_EQ(std::get<SettingsError>(result).kind, SettingsErrorKind::argument);
}

TEST(SettingsJson, TextsThatAreNotUtf8AreWrittenWithoutFailing) {
  AppSettings settings;
  // Writing is more lenient than reading: one bad byte in a device name must not block the save of
  // all other settings. It is replaced by U+FFFD, the bytes EF BF BD, so the name does not come
  // back as it was, but the file can be read again.
  settings.audioDeviceName = "bad \xFF byte";
  const SettingsParseResult back = settingsFromText(settingsText(settings, JsonLayout::indented));
  ASSERT_TRUE(std::holds_alternative<AppSettings>(back));
  EXPECT_EQ(std::get<AppSettings>(back).audioDeviceName, "bad \xEF\xBF\xBD byte");
}

}  // namespace
}  // namespace nrv::core
