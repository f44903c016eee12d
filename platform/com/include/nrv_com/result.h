#pragma once
// Result codes of the COM runtime: 32-bit signed values, negative on failure.

#include <cstdint>
#include <optional>
#include <string>

namespace nrv::com {

using HRESULT = std::int32_t;

constexpr HRESULT makeResult(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = makeResult(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = makeResult(0x80004002u);
inline constexpr HRESULT E_POINTER = makeResult(0x80004003u);
inline constexpr HRESULT E_ABORT = makeResult(0x80004004u);
inline constexpr HRESULT E_FAIL = makeResult(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = makeResult(0x8000FFFFu);
inline constexpr HRESULT E_ACCESSDENIED = makeResult(0x80070005u);
inline constexpr HRESULT E_HANDLE = makeResult(0x80070006u);
inline constexpr HRESULT E_OUTOFMEMORY = makeResult(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = makeResult(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = makeResult(0x80040110u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = makeResult(0x80040154u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = makeResult(0x800401F0u);
inline constexpr HRESULT RPC_E_CHANGED_MODE = makeResult(0x80010106u);

constexpr bool succeeded(HRESULT result) { return result >= 0; }
constexpr bool failed(HRESULT result) { return result < 0; }

// The system's message for a result code, without trailing blanks or line breaks; empty when
// the system has no message for it.
std::optional<std::string> resultMessage(HRESULT result);

// Lets a platform component add the messages of its own codes (later entries replace earlier).
void registerResultMessage(HRESULT result, std::string message);

}  // namespace nrv::com
