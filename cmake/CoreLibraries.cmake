# tapper_core is C++ and {fmt} only: each source folder adds a static library of its own through
# tapper_core_library, and none of them links Qt, so a Qt include there cannot compile. The main
# build and the fuzz build share this; both define tapper_warnings first.
get_filename_component(TAPPER_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
add_library(tapper_core INTERFACE)
function(tapper_core_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${TAPPER_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt PRIVATE tapper_warnings)
    target_link_libraries(tapper_core INTERFACE ${name})
endfunction()
