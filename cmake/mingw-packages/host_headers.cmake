# Debian's header-only libraries live in /usr/include beside the Linux C library's headers, which
# must not reach a Windows build: each library's folder is linked into a folder of its own.
function(tapper_host_header_target target folder)
    if(TARGET ${target})
        return()
    endif()
    set(staged ${CMAKE_BINARY_DIR}/host-headers/${folder})
    file(MAKE_DIRECTORY ${staged})
    if(NOT EXISTS ${staged}/${folder})
        file(CREATE_LINK /usr/include/${folder} ${staged}/${folder} SYMBOLIC)
    endif()
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${staged})
endfunction()
