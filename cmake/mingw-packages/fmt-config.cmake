# Debian builds libfmt for Linux only; its headers work as the whole library.
include(${CMAKE_CURRENT_LIST_DIR}/host_headers.cmake)
tapper_host_header_target(fmt::fmt fmt)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
