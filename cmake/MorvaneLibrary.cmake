# The libraries that a program links: morvane_host, morvane_scaler and morvane_qt, which a user
# knows as Morvane::host, Morvane::scaler and Morvane::qt (aliases of those names exist in this
# tree too, and so in a program's build that adds this tree with add_subdirectory or FetchContent).
#
# Their headers are included as "morvane/host/...", "morvane/scaler/..." and "morvane/qt/...",
# here as in an installed copy: the sources live under the top-level morvane/ folder, so every
# include names a real path of the source tree (an editor or a reader follows it from the
# repository's root, without the build's compile database), and the libraries compile with that
# root as their include folder. What they hand on to a program that links them is another
# folder: the source root holds app/, tests/ and the like, which could hide a program's own
# headers of those names. The build folder's include/morvane/ holds the headers that the build
# generates (the export macros, the version) and a link to each of the three source folders, so
# that a program built with this tree (add_subdirectory, FetchContent) sees morvane/ alone.
# Inside a program's build, that folder is this project's own binary folder.
#
# A library is static unless BUILD_SHARED_LIBS is on. Its symbols are hidden but for those that
# its public headers mark with MORVANE_HOST_EXPORT, MORVANE_SCALER_EXPORT or MORVANE_QT_EXPORT
# (from morvane/<part>_export.h), so that a shared library exports its public API and none of its
# internals. What a public header declares and a library defines out of line needs the mark: a
# class with a member defined in a source file or with virtual functions, a function, a global.
include(GenerateExportHeader)
include(GNUInstallDirs)

set(MORVANE_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${MORVANE_GENERATED_INCLUDE_DIR}/morvane)
foreach(part host scaler qt)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/morvane/${part}
       ${MORVANE_GENERATED_INCLUDE_DIR}/morvane/${part} SYMBOLIC)
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${MORVANE_GENERATED_INCLUDE_DIR}/morvane/version.h @ONLY)

# Makes `target`, added with add_library and no type, the public library Morvane::<part>.
#   morvane_library(<target> <part>)
function(morvane_library target part)
  string(TOUPPER ${part} PART)
  add_library(Morvane::${part} ALIAS ${target})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${part}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    # A static library too, so that a program may link it into a plugin or a library of its own.
    POSITION_INDEPENDENT_CODE ON)
  generate_export_header(${target} BASE_NAME MORVANE_${PART}
                         EXPORT_FILE_NAME ${MORVANE_GENERATED_INCLUDE_DIR}/morvane/${part}_export.h)
  if(NOT BUILD_SHARED_LIBS)
    target_compile_definitions(${target} PUBLIC MORVANE_${PART}_STATIC_DEFINE)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
    # A shared library exports its own namespaces alone: the instances of the standard library's
    # and Qt's templates that its code made (weak symbols of default visibility) stay inside.
    target_link_options(${target} PRIVATE
                        "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
                 ${PROJECT_SOURCE_DIR}/cmake/exports.map)
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${MORVANE_GENERATED_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # The headers need C++20 of whoever includes them.
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

# The programs of a shared build find the libraries installed beside them, under any prefix.
if(BUILD_SHARED_LIBS AND NOT DEFINED CMAKE_INSTALL_RPATH)
  file(RELATIVE_PATH morvane_lib_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
  set(CMAKE_INSTALL_RPATH "$ORIGIN/${morvane_lib_from_bin}")
endif()
