/*
 * Translates the audio library's result codes through one table that holds each code's name and
 * message. The three public functions search that table and differ in how they treat a code it
 * lacks: parsing throws, while the message and the text form fall back to a general text.
 */
#include "input/audio/audio_result.h"

#include <array>
#include <string_view>

#include "native/native_log_entry.h"

namespace nrv::input {
namespace {

struct ResultEntry {
  nrv_audio_result_e result;
  std::string_view name;
  std::string_view message;
};

// A new library code needs a row here and a larger array size; until then parseAudioResult()
// rejects it.
constexpr std::array<ResultEntry, 11> kResults{{
    {la_ok, "la_ok", "OK"},
    {la_error, "la_error", "Error"},
    {la_not_initialized, "la_not_initialized", "The audio library is not initialized"},
    {la_initialization_failed, "la_initialization_failed",
     "The audio library initialization failed"},
    {la_device_index_not_present, "la_device_index_not_present",
     "A Device with that index is not present"},
    {la_termination_failed, "la_termination_failed", "The audio library termination failed"},
    {la_device_unsupported, "la_device_unsupported", "The device is unsupported"},
    {la_invalid_channel_count, "la_invalid_channel_count", "The provided channel count is invalid"},
    {la_invalid_sample_rate, "la_invalid_sample_rate", "The provided sample rate is invalid"},
    {la_no_device_selected, "la_no_device_selected", "No Device selected"},
    {la_buffer_overrun, "la_buffer_overrun",
     "The Audio Buffer is full and cannot accept more data"},
}};

// The pointer leads into the constant table, so it stays valid for the whole run.
const ResultEntry* entryOf(nrv_audio_result_e result) {
  for (const ResultEntry& entry : kResults) {
    if (entry.result == result) return &entry;
  }
  return nullptr;
}

}  // namespace

nrv_audio_result_e parseAudioResult(std::int64_t code) {
  for (const ResultEntry& entry : kResults) {
    // Compared in 64 bits, so a large code is not cut down to a known one: 4294967306, which is
    // 2^32 + 10, does not pass as 10.
    if (static_cast<std::int64_t>(entry.result) == code) return entry.result;
  }
  throw native::unknownValueError("nrv_audio_result_e", code);
}

std::string audioResultMessage(nrv_audio_result_e result) {
  const ResultEntry* entry = entryOf(result);
  return entry != nullptr ? std::string(entry->message) : "Unknown error";
}

std::string toString(nrv_audio_result_e result) {
  const ResultEntry* entry = entryOf(result);
  // A code outside the table is written as its number, for example "nrv_audio_result_e.42".
  return "nrv_audio_result_e." +
         (entry != nullptr ? std::string(entry->name) : std::to_string(static_cast<int>(result)));
}

}  // namespace nrv::input
