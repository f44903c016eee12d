#include "core/log/log_types.h"

namespace nrv::core {
namespace {

struct LevelInfo {
  std::string_view member;
  std::string_view bracket;
};

constexpr LevelInfo levelInfo(LogLevel level) {
  switch (level) {
    case LogLevel::info:
      return {"info", "INFO"};
    case LogLevel::success:
      return {"success", "SUCC"};
    case LogLevel::warning:
      return {"warning", "WARN"};
    case LogLevel::error:
      return {"error", "ERROR"};
    case LogLevel::fatal:
      return {"fatal", "FATAL"};
  }
  return {"info", "INFO"};
}

struct ModuleInfo {
  std::string_view member;
  std::string_view tag;
  LogFormatModifiers modifier;
};

constexpr ModuleInfo moduleInfo(LogServices module) {
  using M = LogFormatModifiers;
  switch (module) {
    case LogServices::main:
      return {"main", "MAIN", M::colorBrBlack};
    case LogServices::audio:
      return {"audio", "AUD", M::colorCyan};
    case LogServices::gfx:
      return {"gfx", "GFX", M::colorGreen};
    case LogServices::ndi:
      return {"ndi", "NDI", M::colorBlue};
    case LogServices::textures:
      return {"textures", "TEX", M::colorYellow};
    case LogServices::versionControl:
      return {"versionControl", "VER", M::colorMagenta};
    case LogServices::camera:
      return {"camera", "CAM", M::colorBrightPink};
    case LogServices::decklink:
      return {"decklink", "DEC", M::colorDarkOrange};
    case LogServices::api:
      return {"api", "API", M::colorBrYellow};
    case LogServices::crashReporter:
      return {"crashReporter", "SEN", M::colorBrRed};
  }
  return {"main", "MAIN", M::colorBrBlack};
}

struct ModifierInfo {
  std::string_view member;
  std::string_view escape;
};

constexpr ModifierInfo modifierInfo(LogFormatModifiers modifier) {
  using M = LogFormatModifiers;
  switch (modifier) {
    case M::colorBlack:
      return {"colorBlack", "\x1B[30m"};
    case M::colorRed:
      return {"colorRed", "\x1B[31m"};
    case M::colorGreen:
      return {"colorGreen", "\x1B[32m"};
    case M::colorYellow:
      return {"colorYellow", "\x1B[33m"};
    case M::colorBlue:
      return {"colorBlue", "\x1B[34m"};
    case M::colorMagenta:
      return {"colorMagenta", "\x1B[35m"};
    case M::colorCyan:
      return {"colorCyan", "\x1B[36m"};
    case M::colorWhite:
      return {"colorWhite", "\x1B[37m"};
    // The two colours outside the 16-colour set use the 256-colour palette.
    case M::colorDarkOrange:
      return {"colorDarkOrange", "\x1B[38;5;208m"};
    case M::colorBrightPink:
      return {"colorBrightPink", "\x1B[38;5;161m"};
    case M::colorBrBlack:
      return {"colorBrBlack", "\x1B[90m"};
    case M::colorBrRed:
      return {"colorBrRed", "\x1B[91m"};
    case M::colorBrGreen:
      return {"colorBrGreen", "\x1B[92m"};
    case M::colorBrYellow:
      return {"colorBrYellow", "\x1B[93m"};
    case M::colorBrBlue:
      return {"colorBrBlue", "\x1B[94m"};
    case M::colorBrMagenta:
      return {"colorBrMagenta", "\x1B[95m"};
    case M::colorBrCyan:
      return {"colorBrCyan", "\x1B[96m"};
    case M::colorBrWhite:
      return {"colorBrWhite", "\x1B[97m"};
  }
  return {"colorWhite", "\x1B[37m"};
}

}  // namespace

std::string_view bracketText(LogLevel level) { return levelInfo(level).bracket; }

std::string_view tagText(LogServices module) { return moduleInfo(module).tag; }

std::string toString(LogLevel level) { return "LogLevel." + std::string(levelInfo(level).member); }

std::string toString(LogServices module) {
  return "LogServices." + std::string(moduleInfo(module).member);
}

std::string toString(LogFormatModifiers modifier) {
  return "LogFormatModifiers." + std::string(modifierInfo(modifier).member);
}

bool hasModifier(LogLevel level) { return level != LogLevel::info; }

LogFormatModifiers modifierOf(LogLevel level) {
  switch (level) {
    case LogLevel::success:
      return LogFormatModifiers::colorBrGreen;
    case LogLevel::warning:
      return LogFormatModifiers::colorYellow;
    case LogLevel::error:
      return LogFormatModifiers::colorBrRed;
    case LogLevel::fatal:
      return LogFormatModifiers::colorRed;
    case LogLevel::info:
      break;
  }
  return LogFormatModifiers::colorWhite;
}

LogFormatModifiers modifierOf(LogServices module) { return moduleInfo(module).modifier; }

std::string_view ansiEscape(LogFormatModifiers modifier) { return modifierInfo(modifier).escape; }

}  // namespace nrv::core
