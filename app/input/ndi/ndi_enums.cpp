/*
 * Turns the runtime's numbers into enumeration members and members into text, using one table per
 * enumeration. The strict parses and the lenient lookup share findMember and differ only in what a
 * miss does: throw or return none. Text for a member goes through nameOf, which never throws. The
 * tables are constant, so the functions share no changing state.
 */
#include "input/ndi/ndi_enums.h"

#include "native/native_log_entry.h"

#include <array>
#include <string_view>
#include <utility>

namespace nrv::input {

namespace {

constexpr std::string_view kFrameTypeEnum = "NDIlib_frame_type_e";
constexpr std::string_view kFourCcEnum = "NDIlib_FourCC_video_type_e";

// The array size must equal the number of rows. A larger one would add zeroed entries, and in the
// FourCC table the number 0 would then count as listed. An enumerator without a row is refused by
// the parse and named "unknown".
constexpr std::array<std::pair<NdiFrameType, std::string_view>, 7> kFrameTypes{{
    {NdiFrameType::none, "NDIlib_frame_type_none"},
    {NdiFrameType::video, "NDIlib_frame_type_video"},
    {NdiFrameType::audio, "NDIlib_frame_type_audio"},
    {NdiFrameType::metadata, "NDIlib_frame_type_metadata"},
    {NdiFrameType::error, "NDIlib_frame_type_error"},
    {NdiFrameType::statusChange, "NDIlib_frame_type_status_change"},
    {NdiFrameType::max, "NDIlib_frame_type_max"},
}};

// The code of each FourCC; its members are "NDIlib_FourCC_video_type_" and "NDIlib_FourCC_type_"
// followed by it (max has the first form only).
constexpr std::array<std::pair<NdiFourCc, std::string_view>, 12> kFourCcs{{
    {NdiFourCc::i420, "I420"},
    {NdiFourCc::nv12, "NV12"},
    {NdiFourCc::yv12, "YV12"},
    {NdiFourCc::p216, "P216"},
    {NdiFourCc::pa16, "PA16"},
    {NdiFourCc::rgba, "RGBA"},
    {NdiFourCc::bgra, "BGRA"},
    {NdiFourCc::uyva, "UYVA"},
    {NdiFourCc::rgbx, "RGBX"},
    {NdiFourCc::bgrx, "BGRX"},
    {NdiFourCc::uyvy, "UYVY"},
    {NdiFourCc::max, "max"},
}};

// Casts each member to the number's type and not the number to the enumeration, so an unlisted
// number never turns into an enumeration value.
template <typename Enum, typename Number, size_t N>
std::optional<Enum> findMember(const std::array<std::pair<Enum, std::string_view>, N>& table,
                               Number value) {
  for (const auto& [member, name] : table) {
    if (static_cast<Number>(member) == value) {
      return member;
    }
  }
  return std::nullopt;
}

template <typename Enum, typename Number, size_t N>
Enum parseStrict(const std::array<std::pair<Enum, std::string_view>, N>& table, Number value,
                 std::string_view enumName) {
  if (const std::optional<Enum> member = findMember(table, value)) return *member;
  // int64_t holds the whole range of both number types, so a FourCC of 4294967295 is printed as
  // that and not as -1.
  throw native::unknownValueError(enumName, static_cast<int64_t>(value));
}

template <typename Enum, size_t N>
std::string_view nameOf(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value) {
  for (const auto& [member, name] : table) {
    if (member == value) {
      return name;
    }
  }
  // Reached by a value cast from an unlisted number: toText of frame type 7 gives
  // "NDIlib_frame_type_e.unknown".
  return "unknown";
}

}  // namespace

NdiFrameType parseNdiFrameType(int32_t value) {
  return parseStrict(kFrameTypes, value, kFrameTypeEnum);
}

NdiFourCc parseNdiFourCc(uint32_t value) { return parseStrict(kFourCcs, value, kFourCcEnum); }

std::optional<NdiFourCc> findNdiFourCc(uint32_t value) { return findMember(kFourCcs, value); }

std::string unlistedNdiFourCcText(uint32_t value) {
  // Builds the exception without throwing it, so the text stays the same as the one parseNdiFourCc
  // reports.
  return native::unknownValueError(kFourCcEnum, static_cast<int64_t>(value)).what();
}

std::string toText(NdiFrameType type) {
  return std::string(kFrameTypeEnum) + "." + std::string(nameOf(kFrameTypes, type));
}

std::string toText(NdiFourCc fourCc) {
  const std::string code(nameOf(kFourCcs, fourCc));
  const std::string primary = std::string(kFourCcEnum) + ".NDIlib_FourCC_video_type_" + code;
  if (fourCc == NdiFourCc::max) {
    return primary;
  }
  return primary + ", " + std::string(kFourCcEnum) + ".NDIlib_FourCC_type_" + code;
}

}  // namespace nrv::input
