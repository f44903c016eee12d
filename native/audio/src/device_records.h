#pragma once
// The device records handed to the application: every text a copy of its own (array new),
// freed only through the matching free export.

#include <portaudio.h>

#include "norvantapro_audio_v2.h"

namespace nrv::native {

// The record of one PortAudio device, filled in place.
void fillDeviceRecord(AudioOutDevice& record, PaDeviceIndex index, const PaDeviceInfo& info);

// The output devices (at least one output channel) and their host API names.
AudioOutDeviceList* makeDeviceList();

void freeDeviceList(AudioOutDeviceList* list) noexcept;
void freeDeviceRecord(AudioOutDevice* device) noexcept;

}  // namespace nrv::native
