#pragma once

#include <string>

// Whether Qt would have to open a window system (xcb or Wayland, the default
// one included where it is one of them) while neither DISPLAY nor
// WAYLAND_DISPLAY names a display. Honours QT_QPA_PLATFORM and the
// "-platform" option. The program's one platform file: POSIX-only headers
// in ui/ and app/ belong here and nowhere else.
bool bildschirmFehlt(int argc, char** argv);

// The one line that says so and how to start `programm` without a display.
std::string bildschirmhinweis(const char* programm);
