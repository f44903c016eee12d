#include "imaging/renderer/renderer_log_relay.h"

#include <QCoreApplication>
#include <QString>
#include <QStringDecoder>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/crash/error_reporting.h"
#include "core/log/log_service.h"
#include "imaging/renderer/renderer_codes.h"

namespace nrv::imaging {
namespace {

core::LogLevel logLevelOf(nrv_com_log_level_e level) {
  switch (level) {
    case nrv_com_log_level_success:
      return core::LogLevel::success;
    case nrv_com_log_level_info:
      return core::LogLevel::info;
    case nrv_com_log_level_warning:
      return core::LogLevel::warning;
    case nrv_com_log_level_error:
      return core::LogLevel::error;
    case nrv_com_log_level_fatal:
      return core::LogLevel::fatal;
  }
  return core::LogLevel::error;
}

// Units of a text up to its terminating zero, but never past the length the entry gives.
template <typename Unit>
std::size_t unitsUpToTerminator(const Unit* text, std::int64_t length) {
  std::size_t count = 0;
  while (count < static_cast<std::size_t>(length) && text[count] != 0) {
    ++count;
  }
  return count;
}

std::optional<QString> decodeUtf8(const char* text, std::int64_t length) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded =
      decoder(QByteArrayView(text, static_cast<qsizetype>(unitsUpToTerminator(text, length))));
  if (decoder.hasError()) {
    return std::nullopt;
  }
  return decoded;
}

QString decodeUtf16(const std::uint16_t* text, std::int64_t length) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(text),
                            static_cast<qsizetype>(unitsUpToTerminator(text, length)));
}

template <typename Entry, typename Decode>
void relay(const Entry& entry, Decode decode) noexcept {
  // Lines logged before the application object exists have nowhere to go.
  if (QCoreApplication::instance() == nullptr) {
    return;
  }
  try {
    const core::LogLevel level = logLevelOf(parseNativeLogLevel(entry.level));
    if (entry.text == nullptr || entry.length <= 0) {
      return;
    }
    const std::optional<QString> text = decode(entry.text, entry.length);
    if (!text) {
      core::postLog(core::LogLevel::error, core::LogServices::gfx,
                    "The renderer logged a line that is not valid UTF-8.");
      return;
    }
    core::postLog(level, core::LogServices::gfx, text->toStdString());
  } catch (...) {
    // An unknown level is reported here: no exception may unwind into the library.
    core::reportUncaught("the renderer's log callback", std::current_exception());
  }
}

}  // namespace

void relayRendererLogUtf8(RendererLogEntry entry) noexcept { relay(entry, decodeUtf8); }

void relayRendererLogUtf16(RendererLogEntryUtf16 entry) noexcept {
  relay(entry, [](const std::uint16_t* text, std::int64_t length) {
    return std::optional<QString>(decodeUtf16(text, length));
  });
}

}  // namespace nrv::imaging
