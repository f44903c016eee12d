// The frame record that the DeckLink library lends while a capture runs, read and checked
// before anything touches its pixels.
#pragma once

#include <string>
#include <variant>

#include "input/sources/lent_frame.h"
#include "nrv_decklink/decklink_abi.h"

namespace nrv::input {

// The view of a record: the library's bytes (rowBytes x height, valid until the frame is
// given back), its size and the renderer's layout of its pixel format (none when the renderer
// cannot read it). For a record without pixels or with a side or row length below 1, the
// error line instead ("Invalid DeckLink frame: 0 x 1080, 3840 bytes a row"). Throws
// core::ArgumentError for a pixel-format code the library does not list.
std::variant<CaptureFrameView, std::string> readDeckLinkFrame(const DeckLinkFrame& frame);

}  // namespace nrv::input
