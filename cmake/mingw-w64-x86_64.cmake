# Cross-builds for 64-bit Windows with Debian's MinGW-w64, in its posix-threads flavour, which
# std::thread and std::mutex need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAPPER_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAPPER_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAPPER_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TAPPER_MINGW_TRIPLE}-windres)

# Headers and libraries come from the MinGW tree only, never from the Linux system's.
set(CMAKE_FIND_ROOT_PATH /usr/${TAPPER_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime goes into each program, so Wine or Windows runs it without MinGW's DLLs beside.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# {fmt}, CLI11, nlohmann_json and GoogleTest as Debian ships them for Linux, made usable here by
# the package files in mingw-packages/ (header-only, or built from source).
foreach(package fmt CLI11 nlohmann_json GTest)
    set(${package}_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-packages CACHE PATH "")
endforeach()
