// A BSTR points just past a 32-bit byte count; the characters end with a zero unit.

#include "nrv_com/bstr.h"

#include <cstdlib>
#include <cstring>

#include "nrv_com/task_mem.h"

namespace nrv::com {
namespace {

constexpr std::size_t kPrefixBytes = sizeof(std::uint32_t);

std::uint32_t* prefixOf(BSTR text) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(text) - kPrefixBytes);
}

}  // namespace

BSTR SysAllocStringLen(const char16_t* text, std::uint32_t length) {
  const std::size_t bytes =
      kPrefixBytes + (static_cast<std::size_t>(length) + 1) * sizeof(char16_t);
  auto* block = static_cast<char*>(CoTaskMemAlloc(bytes));
  if (block == nullptr) return nullptr;
  const std::uint32_t byteLength = length * sizeof(char16_t);
  std::memcpy(block, &byteLength, kPrefixBytes);
  auto* characters = reinterpret_cast<char16_t*>(block + kPrefixBytes);
  if (text != nullptr) {
    std::memcpy(characters, text, length * sizeof(char16_t));
  } else {
    std::memset(characters, 0, length * sizeof(char16_t));
  }
  characters[length] = u'\0';
  return characters;
}

BSTR SysAllocString(const char16_t* text) {
  if (text == nullptr) return nullptr;
  std::uint32_t length = 0;
  while (text[length] != u'\0') ++length;
  return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text) {
  if (text != nullptr) CoTaskMemFree(prefixOf(text));
}

std::uint32_t SysStringLen(BSTR text) {
  if (text == nullptr) return 0;
  std::uint32_t byteLength = 0;
  std::memcpy(&byteLength, prefixOf(text), kPrefixBytes);
  return byteLength / sizeof(char16_t);
}

}  // namespace nrv::com
