/*
 * Makes the date-based names of still folders and files, in local time, and judges names: whether
 * one looks like a dated folder and whether a user's choice is acceptable. Folder and file names
 * share dateStamp, so a file's name begins with the name of its day's folder.
 */
#include "imaging/stills/still_names.h"

#include <cstdio>
#include <ctime>

namespace nrv::imaging {
namespace {

std::tm localCalendar(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
  std::tm calendar{};
  localtime_r(&seconds, &calendar);
  return calendar;
}

std::string dateStamp(const std::tm& calendar) {
  char text[32];
  std::snprintf(text, sizeof text, "%d%02d%02d", calendar.tm_year + 1900, calendar.tm_mon + 1,
                calendar.tm_mday);
  return text;
}

}  // namespace

std::string formatDateStamp(std::chrono::system_clock::time_point time) {
  return dateStamp(localCalendar(time));
}

std::string formatDateTimeStamp(std::chrono::system_clock::time_point time) {
  const std::tm calendar = localCalendar(time);
  char clock[16];
  std::snprintf(clock, sizeof clock, "_%02d%02d%02d", calendar.tm_hour, calendar.tm_min,
                calendar.tm_sec);
  return dateStamp(calendar) + clock;
}

bool isDatedFolderName(std::string_view name) {
  // The year is printed without padding, so year 999 gives seven digits and year 10000 gives nine.
  // A name typed by the user, such as "1234567", counts as dated too.
  if (name.size() < 7 || name.size() > 9) return false;
  for (const char c : name) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string stillFileName(std::chrono::system_clock::time_point takenAt, int number) {
  std::string name = formatDateTimeStamp(takenAt);
  // Number 0 gives the plain name; 2 turns "20270101_054331" into "20270101_054331_2" before the
  // extension.
  if (number > 0) name += "_" + std::to_string(number);
  return name + std::string(stillFileExtension);
}

std::optional<std::string> refuseFolderName(std::string_view name) {
  if (name.empty()) return "The folder name is empty";
  if (name.front() == '/') return "The folder name must not be an absolute path";
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    return "The folder name must not contain a path separator";
  }
  // This also catches "." and "..", which contain no separator yet lead to the root itself or its
  // parent.
  if (name.front() == '.') return "The folder name must not start with a dot";
  for (const char c : name) {
    // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from being taken for
    // control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      return "The folder name must not contain control characters";
  }
  return std::nullopt;
}

}  // namespace nrv::imaging
