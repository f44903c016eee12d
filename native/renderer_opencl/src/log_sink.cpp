/*
 * Delivers log entries to whichever callback is registered, converting the text to UTF-16 when
 * only the UTF-16 one is set. Each message works on a copy of the callback pair, so a replacement
 * made during delivery takes effect from the next message. The decoder accepts any bytes, so a
 * malformed message still gets through with replacement characters in it.
 */
#include "log_sink.h"

#include <cstdio>
#include <mutex>

namespace nrv::renderer {
namespace {

struct Callbacks {
  nrv_rocl_log_callback_utf8 utf8 = nullptr;
  nrv_rocl_log_callback_utf16 utf16 = nullptr;
};

// The pair is read under the lock and called outside it, so a callback may log or
// replace the callbacks without deadlocking.
std::mutex callbacksMutex;
Callbacks callbacks;  // guarded by callbacksMutex

Callbacks currentCallbacks() {
  std::lock_guard lock(callbacksMutex);
  return callbacks;
}

constexpr char32_t replacementCharacter = 0xFFFD;

// Decodes one code point at `pos`, advancing it; malformed input yields U+FFFD.
char32_t nextCodePoint(std::string_view text, size_t& pos) {
  // Needs pos < text.size(). At least one byte is consumed on each call, which is what ends the
  // loop in toUtf16.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) {
    return lead;
  }
  int extra = 0;
  char32_t value = 0;
  // The lead byte's high bits give the number of bytes that follow: E2 82 AC has lead E2, so two
  // follow, and the result is U+20AC.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    return replacementCharacter;
  }
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so the next call decodes it as a fresh start and a valid
    // character after a cut-off sequence survives.
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
      return replacementCharacter;
    }
    value = (value << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  // Overlong forms spell a small value with too many bytes, such as C0 80 for 0.
  const bool overlong = (extra == 1 && value < 0x80) || (extra == 2 && value < 0x800) ||
                        (extra == 3 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return replacementCharacter;
  }
  return value;
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = nextCodePoint(utf8, pos);
    if (c >= 0x10000) {
      // Surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

void setLogCallbacks(nrv_rocl_log_callback_utf8 utf8Callback,
                     nrv_rocl_log_callback_utf16 utf16Callback) {
  std::lock_guard lock(callbacksMutex);
  callbacks = Callbacks{utf8Callback, utf16Callback};
}

void logMessage(LogLevel level, std::string_view text) {
  const Callbacks target = currentCallbacks();
  const std::string utf8(text);  // NUL-terminated copy that lives through the call
  if (target.utf8 != nullptr) {
    target.utf8(RendererLogEntry{static_cast<uint8_t>(level), utf8.c_str(),
                                 static_cast<int64_t>(utf8.size())});
    return;
  }
  if (target.utf16 != nullptr) {
    // The buffer ends with this block, so the entry's pointer is valid only during the call. The
    // length counts 16-bit units, not bytes.
    const std::u16string utf16 = toUtf16(utf8);
    target.utf16(RendererLogEntryUtf16{static_cast<uint8_t>(level),
                                       reinterpret_cast<const uint16_t*>(utf16.c_str()),
                                       static_cast<int64_t>(utf16.size())});
    return;
  }
  std::fprintf(stderr, "[norvantapro_renderer_opencl] %s\n", utf8.c_str());
}

}  // namespace nrv::renderer
