/*
 * Turns PortAudio's device information into records that own their texts. PortAudio must be
 * initialised while they are built, but they stay readable after it terminates. If a copy throws,
 * what was built so far is released before the exception moves on.
 */
#include "device_records.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace nrv::native {
namespace {

// A null text stays null; an empty one becomes a one-byte array. Release it with delete[].
char* copyText(const char* text) {
  if (text == nullptr) return nullptr;
  const std::size_t length = std::strlen(text);
  char* copy = new char[length + 1];
  std::memcpy(copy, text, length + 1);
  return copy;
}

const char* hostApiNameOf(const PaDeviceInfo& info) {
  const PaHostApiInfo* hostApi = Pa_GetHostApiInfo(info.hostApi);
  return hostApi != nullptr ? hostApi->name : nullptr;
}

void freeRecordTexts(AudioOutDevice& record) noexcept {
  delete[] record.name;
  delete[] record.hostApiName;
  record.name = nullptr;
  record.hostApiName = nullptr;
}

}  // namespace

void fillDeviceRecord(AudioOutDevice& record, PaDeviceIndex index, const PaDeviceInfo& info) {
  // Overwrites without freeing, so a record that already owns texts must be released first.
  record = AudioOutDevice{};
  record.index = index;
  record.maxOutputChannels = info.maxOutputChannels;
  record.name = copyText(info.name);
  try {
    record.hostApiName = copyText(hostApiNameOf(info));
  } catch (...) {
    freeRecordTexts(record);
    throw;
  }
}

AudioOutDeviceList* makeDeviceList() {
  struct Found {
    PaDeviceIndex index;
    const PaDeviceInfo* info;
  };
  std::vector<Found> found;
  // Sorts the names and drops duplicates: devices on JACK, ALSA and JACK give ALSA, JACK.
  std::set<std::string> hostApiNames;
  const PaDeviceIndex count = Pa_GetDeviceCount();
  // A negative count, PortAudio's error code, skips the loop and gives an empty list.
  for (PaDeviceIndex index = 0; index < count; ++index) {
    const PaDeviceInfo* info = Pa_GetDeviceInfo(index);
    if (info == nullptr || info->maxOutputChannels <= 0) continue;
    found.push_back({index, info});
    if (const char* name = hostApiNameOf(*info)) hostApiNames.insert(name);
  }

  auto* list = new AudioOutDeviceList{};
  // The list starts zeroed, so freeDeviceList can release it at any stage of the filling.
  try {
    list->devices = new AudioOutDevice[found.size()]{};
    list->hostApiNames = new char* [hostApiNames.size()] {};
    for (const Found& device : found) {
      fillDeviceRecord(list->devices[list->deviceCount], device.index, *device.info);
      // Raised after the fill, so the count covers finished records only.
      ++list->deviceCount;
    }
    for (const std::string& name : hostApiNames) {
      list->hostApiNames[list->hostApiNameCount] = copyText(name.c_str());
      ++list->hostApiNameCount;
    }
  } catch (...) {
    freeDeviceList(list);
    throw;
  }
  return list;
}

// Accepts null and partly built lists; the texts must go before the arrays that point to them.
void freeDeviceList(AudioOutDeviceList* list) noexcept {
  if (list == nullptr) return;
  if (list->devices != nullptr) {
    for (std::uint32_t i = 0; i < list->deviceCount; ++i) freeRecordTexts(list->devices[i]);
  }
  delete[] list->devices;
  if (list->hostApiNames != nullptr) {
    for (std::uint32_t i = 0; i < list->hostApiNameCount; ++i) delete[] list->hostApiNames[i];
  }
  delete[] list->hostApiNames;
  delete list;
}

void freeDeviceRecord(AudioOutDevice* device) noexcept {
  if (device == nullptr) return;
  freeRecordTexts(*device);
  delete device;
}

}  // namespace nrv::native
