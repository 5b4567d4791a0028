# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads), the
# test programs run under Wine. Used by tools/windows-core-check.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The cross libraries, then the folder the check script fills with the
# Windows build of GoogleTest and the header-only nlohmann-json.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUOTANO_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime: the .exe files need no MinGW DLLs beside them under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(QUOTANO_WINE wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(QUOTANO_WINE wine64 wine)
if(QUOTANO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUOTANO_WINE})
endif()
