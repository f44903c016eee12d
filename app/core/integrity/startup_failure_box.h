// The message box that tells the user why the program cannot start.
#pragma once

#include <string>

namespace nrv::core {

inline constexpr const char* kStartupFailureCaption = "Failed to start Norvanta PRO";

// Shows text in a modal box captioned "Failed to start Norvanta PRO". style uses the classic
// message-box bits: 0x10 error, 0x20 question, 0x30 warning, 0x40 information icon (the
// button is always OK). Without a real display (no GUI application, or Qt's offscreen or
// minimal platform) a box would wait unseen, so the text goes to standard error instead.
// Returns 1, the answer of the OK button.
int showStartupFailureBox(const std::string& text, int style);

}  // namespace nrv::core
