#pragma once
// What the program calls once its main window exists: the theme for the whole application, and
// the main screen as the window's body, on the state holders, texture slots and capture services
// it is given.
#include "ui/main/main_screen.h"

#include <functional>
#include <memory>

class QApplication;

namespace nrv::core {
class MainWindow;
struct StateHolders;
}  // namespace nrv::core

namespace nrv::imaging {
class TextureRegistry;
}

namespace nrv::input {
class CaptureServiceRegistry;
}

namespace nrv::ui {

// Reads a pixel of the live picture or the still (for the colour-picker markers).
using MarkerColorReader = std::function<core::PixelColor(int x, int y, bool fromReference)>;

// `readPixel` samples a colour-picker marker where it is placed.
// The window owns the screen's widgets; keep the returned screen alive until the window closes
// and let it go before the window.
std::unique_ptr<MainScreen> installMainScreen(QApplication& application, core::MainWindow& window,
                                              core::StateHolders& state,
                                              imaging::TextureRegistry& textures,
                                              input::CaptureServiceRegistry& captures,
                                              SourceNameHolder& sourceName,
                                              MarkerColorReader readPixel = {});

}  // namespace nrv::ui
