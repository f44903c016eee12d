#pragma once
// The audio library's result codes as the application reads them: a strict parse (an unknown
// code throws), the message shown wherever a result is reported, and the text form
// "nrv_audio_result_e.la_ok".

#include <cstdint>
#include <string>

#include "norvantapro_audio_v2_records.h"

namespace nrv::input {

nrv_audio_result_e parseAudioResult(std::int64_t code);
std::string audioResultMessage(nrv_audio_result_e result);
std::string toString(nrv_audio_result_e result);

}  // namespace nrv::input
