# Fails when a file in ui/ or app/ includes a header that exists on POSIX
# systems only; the one platform file PLATTFORMDATEI may.
#   cmake -DQUELLEN=<source dir> -DPLATTFORMDATEI=app/... -P PosixKopfzeilen.cmake
set(posix_nur
  "unistd\\.h" "sys/.*" "pthread\\.h" "dlfcn\\.h" "fcntl\\.h" "poll\\.h" "spawn\\.h"
  "dirent\\.h" "pwd\\.h" "grp\\.h" "termios\\.h" "syslog\\.h" "netdb\\.h" "netinet/.*"
  "arpa/.*" "semaphore\\.h" "sched\\.h" "utime\\.h" "libgen\\.h" "fnmatch\\.h" "glob\\.h"
  "langinfo\\.h" "strings\\.h" "endian\\.h" "features\\.h" "linux/.*" "mqueue\\.h"
  "aio\\.h" "regex\\.h" "wordexp\\.h" "ucontext\\.h" "execinfo\\.h" "malloc\\.h"
  "X11/.*" "xcb/.*" "wayland-.*")
list(JOIN posix_nur "|" muster)

if(NOT EXISTS "${QUELLEN}/${PLATTFORMDATEI}")
  message(FATAL_ERROR "Die Plattformdatei ${PLATTFORMDATEI} fehlt.")
endif()
file(GLOB_RECURSE dateien RELATIVE "${QUELLEN}"
     "${QUELLEN}/ui/*.h" "${QUELLEN}/ui/*.cpp" "${QUELLEN}/app/*.h" "${QUELLEN}/app/*.cpp")
set(funde)
foreach(datei IN LISTS dateien)
  if(datei STREQUAL PLATTFORMDATEI)
    continue()
  endif()
  file(STRINGS "${QUELLEN}/${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*<(${muster})>")
  foreach(zeile IN LISTS zeilen)
    string(STRIP "${zeile}" zeile)
    list(APPEND funde "${datei}: ${zeile}")
  endforeach()
endforeach()
if(funde)
  list(JOIN funde "\n  " liste)
  message(FATAL_ERROR "POSIX-Kopfzeilen außerhalb von ${PLATTFORMDATEI}:\n  ${liste}")
endif()
