# GoogleTest built from the sources of Debian's googletest package, for the target at hand; its
# own build names the targets GTest::gtest and GTest::gtest_main.
if(NOT TARGET GTest::gtest)
    set(INSTALL_GTEST OFF CACHE BOOL "")
    add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest
        EXCLUDE_FROM_ALL SYSTEM)
endif()
