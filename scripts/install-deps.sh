#!/usr/bin/env bash
# Installs the Debian packages that building, testing or running the project needs and that are
# missing. As root it installs them with apt-get; otherwise it prints the apt-get line and fails.
#   scripts/install-deps.sh build|test|package|demo|display|drag|bench-x|instructions
# Sourced, it defines install_deps with the same argument (the demonstration's start does that,
# which saves starting a shell).

install_deps() {
  # qt6-tools-dev: QUiLoader, with which morvane-ui opens Designer files.
  local build=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
               qt6-tools-dev fontconfig fonts-dejavu-core fonts-dejavu-extra fonts-liberation)
  # The Debian packages, as the package check makes them (dpkg-buildpackage, debian/control's
  # Build-Depends beside the build's: the Python module's too) and checks them.
  local package=(build-essential dpkg-dev debhelper dh-python python3 lintian python3-pyqt6
                 pyqt6-dev sip-tools python3-pyqtbuild python3-dev)
  # clang and the fuzzer runtime of the default clang (libclang-rt-dev, whichever release that
  # is): the fuzz target. clang-format: the check that every source is laid out as .clang-format
  # says. locales: the sources of a locale that writes the decimal point as a comma, which a test
  # makes for itself. pkgconf and binutils: the check of the installed package builds with
  # pkg-config and reads the shared libraries' symbols. xvfb, openbox, xdotool, wmctrl and
  # imagemagick: morvane-ui tried on a virtual X server with a window manager. abigail-tools and xz-utils:
  # the shared libraries' binary interface compared with its record (abidw, abidiff; the record
  # is compressed). doxygen: the API reference, made from the installed headers.
  # x11-utils (xwininfo): the frame that the window manager puts around the demonstration's
  # window on the virtual X server.
  # python3-pyqt6, pyqt6-dev, sip-tools, python3-pyqtbuild and python3-dev: the Python module for
  # PyQt6, built by sip-build against PyQt6's own bindings; pyqt6-dev-tools (PyQt6.uic) and
  # python3-pytest: its tests, which load Designer files from Python.
  local test_extra=(clang libclang-rt-dev clang-format locales pkgconf binutils
                    xvfb openbox xdotool wmctrl imagemagick python3-pyqt6 pyqt6-dev pyqt6-dev-tools
                    sip-tools python3-pyqtbuild python3-dev python3-pytest abigail-tools xz-utils
                    doxygen x11-utils "${package[@]}")
  local demo_extra=()
  # A virtual X server, for measuring the demonstration where there is no display.
  local display_extra=(xvfb)
  # A live border drag on a virtual X server with a window manager, and screenshots of it.
  local drag_extra=(xvfb openbox xdotool imagemagick)
  # The benchmark of a resize on a virtual X server with a window manager.
  local bench_x_extra=(xvfb openbox)
  # Scaling passes counted in instructions (scripts/bench.sh --instructions).
  local instructions_extra=(valgrind)

  local wanted
  case "${1:-build}" in
    build) wanted=("${build[@]}") ;;
    test) wanted=("${build[@]}" "${test_extra[@]}") ;;
    package) wanted=("${build[@]}" "${package[@]}") ;;
    demo) wanted=("${build[@]}" "${demo_extra[@]}") ;;
    display) wanted=("${build[@]}" "${display_extra[@]}") ;;
    drag) wanted=("${build[@]}" "${drag_extra[@]}") ;;
    bench-x) wanted=("${build[@]}" "${bench_x_extra[@]}") ;;
    instructions) wanted=("${build[@]}" "${instructions_extra[@]}") ;;
    *) echo "usage: install-deps.sh build|test|package|demo|display|drag|bench-x|instructions" >&2
       return 2 ;;
  esac

  # The cheap test, made on every start of the demonstration: a file that each package installs
  # (a pattern where the path names the architecture or a version). When all are there, dpkg is
  # not asked, which costs a quarter of a second. A package without an entry here is checked with
  # dpkg on every run: give a new package its file.
  local -A installs=(
    [cmake]=/usr/bin/cmake
    [ninja-build]=/usr/bin/ninja
    [g++]=/usr/bin/g++
    [libgtest-dev]=/usr/include/gtest/gtest.h
    [libgmock-dev]=/usr/include/gmock/gmock.h
    [libbenchmark-dev]=/usr/include/benchmark/benchmark.h
    [qt6-base-dev]='/usr/lib/*/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake'
    [qt6-tools-dev]='/usr/lib/*/cmake/Qt6UiTools/Qt6UiToolsConfig.cmake'
    [fontconfig]=/usr/bin/fc-list
    [fonts-dejavu-core]=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    [fonts-dejavu-extra]=/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf
    [fonts-liberation]=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
    [clang]=/usr/bin/clang++
    [abigail-tools]=/usr/bin/abidiff
    [xz-utils]=/usr/bin/xz
    [doxygen]=/usr/bin/doxygen
    [clang-format]=/usr/bin/clang-format
    [locales]=/usr/share/i18n/locales/de_DE
    [libclang-rt-dev]='/usr/lib/llvm-*/lib/clang/*/lib/*/libclang_rt.fuzzer*.a'
    [pkgconf]=/usr/bin/pkg-config
    [dpkg-dev]=/usr/bin/dpkg-buildpackage
    [build-essential]=/usr/share/build-essential/essential-packages-list
    [debhelper]=/usr/bin/dh
    [dh-python]=/usr/bin/dh_python3
    [python3]=/usr/bin/python3
    [lintian]=/usr/bin/lintian
    [binutils]=/usr/bin/readelf
    [xvfb]=/usr/bin/Xvfb
    [openbox]=/usr/bin/openbox
    [xdotool]=/usr/bin/xdotool
    [wmctrl]=/usr/bin/wmctrl
    [x11-utils]=/usr/bin/xwininfo
    [imagemagick]='/usr/bin/import-im*'
    [python3-pyqt6]=/usr/lib/python3/dist-packages/PyQt6/QtWidgets.abi3.so
    [pyqt6-dev]=/usr/lib/python3/dist-packages/PyQt6/bindings/QtWidgets/QtWidgetsmod.sip
    [pyqt6-dev-tools]=/usr/lib/python3/dist-packages/PyQt6/uic/load_ui.py
    [sip-tools]=/usr/bin/sip-build
    [python3-pyqtbuild]=/usr/lib/python3/dist-packages/pyqtbuild/project.py
    [python3-dev]=/usr/bin/python3-config
    [python3-pytest]=/usr/lib/python3/dist-packages/pytest/__init__.py
    [valgrind]=/usr/bin/valgrind
  )
  local p all_there=1
  for p in "${wanted[@]}"; do
    if [ -z "${installs[$p]:-}" ] || ! compgen -G "${installs[$p]}" >/dev/null; then
      all_there=0
      break
    fi
  done
  if [ $all_there -eq 1 ]; then return 0; fi

  # The full check: one question to dpkg for all the wanted packages.
  local -A installed=()
  local status name
  while read -r status name; do
    if [ "$status" = ii ]; then installed[$name]=1; fi
  done < <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
  local missing=()
  for p in "${wanted[@]}"; do
    if [ -z "${installed[$p]:-}" ]; then missing+=("$p"); fi
  done
  if [ ${#missing[@]} -eq 0 ]; then return 0; fi

  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  install_deps "$@"
fi
