# What `cmake --install` puts in place, in three components:
#   development  the headers, the libraries, the CMake package and the pkg-config files
#   runtime      the shared libraries themselves (a shared build only), for the programs
#   tools        the programs and their manual pages
# Everything installed is relative to the prefix, so an installed tree can be moved.
include(CMakePackageConfigHelpers)

set(MORVANE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Morvane)
set(MORVANE_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(MORVANE_INSTALL_HEADERDIR ${CMAKE_INSTALL_INCLUDEDIR}/morvane)

# The public headers: what a program calls and what those headers need, nothing else. Of the
# model, what a program writes its forms against (a design, a form, its controls, the runtime, the
# errors it raises and the version); of the scaler, its entry points; of the Qt front end, the
# adoption and the windows of model forms. A public header may include only public headers: the
# test of the installed package compiles each one on its own.
set(MORVANE_HOST_PUBLIC_HEADERS
  morvane/host/application.h
  morvane/host/collection.h
  morvane/host/control.h
  morvane/host/design.h
  morvane/host/design_fields.h
  morvane/host/err_object.h
  morvane/host/font.h
  morvane/host/form.h
  morvane/host/member.h
  morvane/host/member_table.h
  morvane/host/notices.h
  morvane/host/object.h
  morvane/host/ref.h
  morvane/host/result.h
  morvane/host/rounding.h
  morvane/host/runtime.h
  morvane/host/scaling_options.h
  morvane/host/screen.h
  morvane/host/stored_design.h
  morvane/host/text.h
  morvane/host/text_compare.h
  morvane/host/text_measure.h
  morvane/host/value.h
  morvane/host/version.h
  morvane/host/window_system.h)
set(MORVANE_SCALER_PUBLIC_HEADERS morvane/scaler/modMorvane.h)
set(MORVANE_QT_PUBLIC_HEADERS
  morvane/qt/adopt.h
  morvane/qt/adopt_properties.h
  morvane/qt/form_windows.h)

install(FILES ${MORVANE_HOST_PUBLIC_HEADERS} DESTINATION ${MORVANE_INSTALL_HEADERDIR}/host
        COMPONENT development)
install(FILES ${MORVANE_SCALER_PUBLIC_HEADERS} DESTINATION ${MORVANE_INSTALL_HEADERDIR}/scaler
        COMPONENT development)
set(morvane_generated_headers version.h host_export.h scaler_export.h)
if(TARGET morvane_qt)
  install(FILES ${MORVANE_QT_PUBLIC_HEADERS} DESTINATION ${MORVANE_INSTALL_HEADERDIR}/qt
          COMPONENT development)
  list(APPEND morvane_generated_headers qt_export.h)
endif()
list(TRANSFORM morvane_generated_headers PREPEND ${MORVANE_GENERATED_INCLUDE_DIR}/morvane/)
install(FILES ${morvane_generated_headers} DESTINATION ${MORVANE_INSTALL_HEADERDIR}
        COMPONENT development)

# The libraries, each with its own file of imported targets, so that a program that asks only for
# the scaler needs no Qt.
set(MORVANE_PACKAGE_PARTS host scaler)
if(TARGET morvane_qt)
  list(APPEND MORVANE_PACKAGE_PARTS qt)
endif()
foreach(part IN LISTS MORVANE_PACKAGE_PARTS)
  install(TARGETS morvane_${part} EXPORT morvane_${part}_targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
            NAMELINK_COMPONENT development
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  install(EXPORT morvane_${part}_targets NAMESPACE Morvane:: FILE Morvane-${part}-targets.cmake
          DESTINATION ${MORVANE_INSTALL_CMAKEDIR} COMPONENT development)
endforeach()

# The CMake package: find_package(Morvane 2.0 REQUIRED). A release of the same major version
# satisfies a request for an older one of that major version.
if(TARGET morvane_qt)
  # The Qt that the front end is built with, or a newer one of the same major version.
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(MORVANE_PACKAGE_WITH_QT ON)
  set(MORVANE_PACKAGE_QT_VERSION ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})
else()
  set(MORVANE_PACKAGE_WITH_QT OFF)
  set(MORVANE_PACKAGE_QT_VERSION "")
endif()
configure_package_config_file(cmake/MorvaneConfig.cmake.in
  ${PROJECT_BINARY_DIR}/package/MorvaneConfig.cmake
  INSTALL_DESTINATION ${MORVANE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/MorvaneConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/MorvaneConfig.cmake
              ${PROJECT_BINARY_DIR}/package/MorvaneConfigVersion.cmake
        DESTINATION ${MORVANE_INSTALL_CMAKEDIR} COMPONENT development)

# pkg-config, for builds without CMake: morvane-host, morvane-scaler and morvane-qt, each
# requiring what it stands on. The prefix is found from the file's own place.
file(RELATIVE_PATH MORVANE_PC_PREFIX_FROM_PCFILEDIR
     ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" MORVANE_PC_PREFIX_FROM_PCFILEDIR "${MORVANE_PC_PREFIX_FROM_PCFILEDIR}")
function(morvane_pkgconfig part description requires)
  string(TOUPPER ${part} PART)
  set(MORVANE_PC_NAME morvane-${part})
  set(MORVANE_PC_DESCRIPTION "${description}")
  set(MORVANE_PC_REQUIRES "${requires}")
  set(MORVANE_PC_LIBRARY morvane_${part})
  set(MORVANE_PC_CFLAGS "")
  if(NOT BUILD_SHARED_LIBS)
    set(MORVANE_PC_CFLAGS "-DMORVANE_${PART}_STATIC_DEFINE")
  endif()
  configure_file(cmake/morvane.pc.in ${PROJECT_BINARY_DIR}/package/morvane-${part}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/morvane-${part}.pc
          DESTINATION ${MORVANE_INSTALL_PKGCONFIGDIR} COMPONENT development)
endfunction()
morvane_pkgconfig(host "The form runtime: an in-memory model of forms and controls" "")
morvane_pkgconfig(scaler "The proportional layout scaler modMorvane" "morvane-host = ${PROJECT_VERSION}")
if(TARGET morvane_qt)
  morvane_pkgconfig(qt "The Qt 6 Widgets front end of the form runtime"
                    "morvane-scaler = ${PROJECT_VERSION}, Qt6Widgets >= ${MORVANE_PACKAGE_QT_VERSION}")
endif()

# The programs, each with its manual page (docs/man/): the demonstration, its pictures, the
# Designer tool and the large-form demonstration.
foreach(tool morvane-demo morvane-pictures morvane-ui morvane-bigform)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
    install(FILES docs/man/${tool}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
  endif()
endforeach()
