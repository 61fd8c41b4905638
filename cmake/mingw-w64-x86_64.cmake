# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (make windows).
# The posix-threads variant: the C++ library's threads and mutexes need it,
# and -static folds its threading runtime into the executable.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_ASM_COMPILER ${QUILANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_RC_COMPILER ${QUILANE_MINGW_TRIPLE}-windres)

# Libraries and headers from the mingw sysroot only; programs (llvm-rc,
# python3) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QUILANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
