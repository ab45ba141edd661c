# The Debian package of the programs and their files; scripts/package.sh builds it.
set(TAPPER_PACKAGE_CONTACT "tapperconfig maintainers <maintainers@tapperdoon.example>" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tapperconfig)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAPPER_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "configuration tool for the Tapperdoon and Clunkel USB input devices")
set(CPACK_PACKAGE_DESCRIPTION
    "tapperconfig finds a Tapperdoon or Clunkel on its serial port, reads its configuration, \
shows every command in plain language, lets you edit it, writes it to the device and saves it \
to files. tapperctl does the same device and file work on the command line, and tapper-vdev \
offers a virtual device on a pseudo-terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAPPER_HOMEPAGE_URL})
# The dependencies are the packages of the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# What the package holds, built without the tests.
add_custom_target(tapper_package_files DEPENDS tapperconfig tapperctl tapper-vdev tapper_templates
                                               tapper_desktop_files)
