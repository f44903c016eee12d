// Levels and module tags of log entries, with their bracket texts and console colours.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nrv::core {

enum class LogLevel { info, success, warning, error, fatal };

// Module tags, one per part of the application that logs. crashReporter ("SEN") is reserved
// for the crash reporter's own messages; the application itself logs nothing under it.
enum class LogServices {
  main,
  audio,
  gfx,
  ndi,
  textures,
  versionControl,
  camera,
  decklink,
  api,
  crashReporter,
};

// Console colour modifiers, shared by the console echo and the log viewer.
enum class LogFormatModifiers {
  colorBlack,
  colorRed,
  colorGreen,
  colorYellow,
  colorBlue,
  colorMagenta,
  colorCyan,
  colorWhite,
  colorDarkOrange,
  colorBrightPink,
  colorBrBlack,
  colorBrRed,
  colorBrGreen,
  colorBrYellow,
  colorBrBlue,
  colorBrMagenta,
  colorBrCyan,
  colorBrWhite,
};

inline constexpr std::array kAllLogLevels{LogLevel::info, LogLevel::success, LogLevel::warning,
                                          LogLevel::error, LogLevel::fatal};
inline constexpr std::array kAllLogServices{
    LogServices::main,     LogServices::audio,          LogServices::gfx,    LogServices::ndi,
    LogServices::textures, LogServices::versionControl, LogServices::camera, LogServices::decklink,
    LogServices::api,      LogServices::crashReporter};

// "INFO", "SUCC", "WARN", "ERROR", "FATAL".
std::string_view bracketText(LogLevel level);
// "MAIN", "AUD", "GFX", ... "SEN".
std::string_view tagText(LogServices module);

// "LogLevel.info", "LogServices.versionControl", "LogFormatModifiers.colorRed".
std::string toString(LogLevel level);
std::string toString(LogServices module);
std::string toString(LogFormatModifiers modifier);

// Colour of a level's or module's tag; a level without colour (info) has none.
bool hasModifier(LogLevel level);
LogFormatModifiers modifierOf(LogLevel level);  // precondition: hasModifier(level)
LogFormatModifiers modifierOf(LogServices module);
inline constexpr LogFormatModifiers kTimeModifier = LogFormatModifiers::colorCyan;

// The ANSI escape that switches the console to a modifier's colour.
std::string_view ansiEscape(LogFormatModifiers modifier);

// Colour escapes used inside message texts.
inline constexpr std::string_view kAnsiRed = "\x1B[31m";
inline constexpr std::string_view kAnsiBoldRed = "\x1B[31;1m";
inline constexpr std::string_view kAnsiGreen = "\x1B[32m";
inline constexpr std::string_view kAnsiBlue = "\x1B[34m";
inline constexpr std::string_view kAnsiMagenta = "\x1B[35m";
inline constexpr std::string_view kAnsiReset = "\x1B[0m";

}  // namespace nrv::core
