#pragma once

#include <string>

// Whether Qt would have to open a window system (xcb or Wayland, the default
// one included) while neither DISPLAY nor WAYLAND_DISPLAY names a display.
// Honours QT_QPA_PLATFORM and the "-platform" option.
bool bildschirmFehlt(int argc, char** argv);

// The one line that says so and how to start `programm` without a display.
std::string bildschirmhinweis(const char* programm);
