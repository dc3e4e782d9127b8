# Debian packages, made in the build folder with `cpack -G DEB`:
#   libmorvane-dev  the headers, the libraries, the CMake package and the pkg-config files
#   morvane-tools   the programs
#   libmorvane1     the shared libraries, in a shared build only; the other two then depend on it
# Each installs with `apt-get install ./FILE.deb`, which brings the Debian packages it depends
# on. Their copyright file is made from LICENSE.

# The copyright file in Debian's machine-readable form: the holder and the license's text as
# LICENSE states them.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE morvane_license)
if(NOT morvane_license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: expected \"MIT License\", a line \"Copyright (c) ...\" and the "
          "license's text")
endif()
set(morvane_copyright_holder "${CMAKE_MATCH_1}")
set(morvane_license_text "${CMAKE_MATCH_2}")
# Continuation lines start with a space; an empty line is written " .".
string(REPLACE "\n\n" "\n.\n" morvane_license_text "${morvane_license_text}")
string(REPLACE "\n" "\n " morvane_license_text "${morvane_license_text}")
file(WRITE ${PROJECT_BINARY_DIR}/package/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: Morvane\n"
     "\n"
     "Files: *\n"
     "Copyright: ${morvane_copyright_holder}\n"
     "License: MIT\n"
     " ${morvane_license_text}\n")

set(MORVANE_PACKAGE_COMPONENTS development)
if(BUILD_SHARED_LIBS)
  list(APPEND MORVANE_PACKAGE_COMPONENTS runtime)
endif()
if(TARGET morvane-demo)
  list(APPEND MORVANE_PACKAGE_COMPONENTS tools)
endif()

set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR "The Morvane developers")
set(CPACK_PACKAGE_CONTACT "The Morvane developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_COMPONENTS_ALL ${MORVANE_PACKAGE_COMPONENTS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# A package that another one of these needs is required at this very version.
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libmorvane-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Proportional layout scaler for desktop forms: development files
Morvane moves and resizes a form's controls, and rescales their fonts, in proportion to the
form's size, so that a layout of absolute positions keeps its proportions at any window
size. This package holds the headers, the libraries, the CMake package Morvane
(find_package(Morvane)) and the pkg-config files morvane-host, morvane-scaler and
morvane-qt.")
if(TARGET morvane_qt)
  # What Morvane::qt and morvane-qt.pc ask for: Qt 6 Widgets' headers, CMake and pkg-config files.
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev (>= ${MORVANE_PACKAGE_QT_VERSION})")
endif()

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libmorvane${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# A shlibs file, so that a package built against these libraries depends on this release or a
# later one.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ${BUILD_SHARED_LIBS})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "Proportional layout scaler for desktop forms: shared libraries
The libraries that programs built with Morvane run with.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME morvane-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
# The libraries the programs link come from dpkg-shlibdeps; the window system's plugin and the
# free faces that stand in for the forms' fonts are needed at run time only.
set(CPACK_DEBIAN_TOOLS_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_TOOLS_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "Proportional layout scaler for desktop forms: programs
morvane-demo shows the scaler on two sample forms, and morvane-pictures renders them, at several
sizes, to PNG files. morvane-ui opens the form of a Qt Designer file on a window that follows
its size, or renders a picture of it; morvane-bigform shows a generated form of any number of
controls.")
if(BUILD_SHARED_LIBS)
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
  set(CPACK_COMPONENT_TOOLS_DEPENDS runtime)
  # The shared libraries that the programs link are this build's, which no installed package holds
  # yet: dpkg-shlibdeps finds them here.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
      ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/scaler ${PROJECT_BINARY_DIR}/qt)
endif()

foreach(component IN LISTS MORVANE_PACKAGE_COMPONENTS)
  string(TOUPPER ${component} COMPONENT)
  install(FILES ${PROJECT_BINARY_DIR}/package/copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME}
          COMPONENT ${component})
endforeach()

include(CPack)
