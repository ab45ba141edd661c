# Where an installed program and its files lie, and the id the desktop knows it by; the source
# folders' CMake files use them, in the main build and in the fuzz build alike.
include(GNUInstallDirs)
# The folder of the files an installed program ships with (templates, and the marker that it is
# installed: see logging/install_layout.h).
set(TAPPER_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tapperconfig)
set(TAPPER_INSTALL_FULL_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/tapperconfig)
# The desktop entry, icon and metainfo are named after it; the program tells the desktop.
set(TAPPER_APP_ID org.tapperdoon.tapperconfig)
