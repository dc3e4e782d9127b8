#!/usr/bin/env bash
# Checks Morvane as a user gets it. Each build is installed into a temporary prefix, and from
# there, out of the tree as a separate project would, the examples are built with CMake
# (find_package(Morvane)) and run once on Qt's offscreen platform, and every installed header is
# compiled on its own (tests/package/). Three builds: the static one in build/ (which must be
# built already; scripts/test.sh does that), a shared one in build-shared/ and one without Qt in
# build-noqt/. Besides: the source tree built inside a program's own build, with add_subdirectory
# and with FetchContent (tests/package/from_source/); an example built with pkg-config instead of
# CMake; requests that the package cannot meet (a version not installed, the front end of a
# package without one) fail with a message that says why; a shared library exports its public
# API alone; and the Debian packages of build/ are made and hold what they should.
#   scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-dir.sh
jobs=$(nproc)
version=$(sed -n 's/^project(morvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"

fail() {
  echo "check-package: $*" >&2
  exit 1
}

# Runs a command with its output kept in the log $1, shown only when the command fails.
logged() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    return 1
  fi
}

# Configures and builds the CMake project in $1 in the folder $2 against the prefix $3, with
# warnings as errors; the arguments after those go to CMake.
consumer() {
  local src=$1 dir=$2 prefix=$3
  shift 3
  logged "$dir.log" cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" "$@" ||
    fail "configuring $src against $prefix failed"
  logged "$dir.build.log" cmake --build "$dir" -j"$jobs" || fail "building $src against $prefix failed"
}

# Configuring tests/package with CHECK=$1 against the prefix $2 must fail, saying $3.
refused() {
  local check=$1 prefix=$2 expected=$3 dir="$work/refused-$1"
  if cmake -S tests/package -B "$dir" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DCHECK="$check" \
    >"$dir.log" 2>&1; then
    fail "the package in $prefix accepted the consumer that $check checks"
  fi
  # CMake wraps its messages: compare without the line breaks and the indentation.
  if ! tr -s ' \n' ' ' <"$dir.log" | grep -qF "$expected"; then
    cat "$dir.log" >&2
    fail "$check against $prefix failed without saying: $expected"
  fi
}

# Installs the build in $1 into $work/$2 and builds and runs the examples and the header check
# against it.
check_install() {
  local build=$1 name=$2 prefix="$work/$2"
  logged "$work/$name-install.log" cmake --install "$build" --prefix "$prefix" ||
    fail "installing $build failed"
  consumer examples "$work/$name-examples" "$prefix"
  local out
  out=$("$work/$name-examples/host_form/host_form") || {
    echo "$out" >&2
    fail "the host form example built against the $name package failed"
  }
  grep -qx "Morvane $version" <<<"$out" ||
    fail "the $name package's library says it is not Morvane $version: $(head -1 <<<"$out")"
  if [ -d "$prefix/include/morvane/qt" ]; then
    logged "$work/$name-window.log" "$work/$name-examples/qt_window/qt_window" \
      "$work/$name-window.png" || fail "the Qt window example built against the $name package failed"
    logged "$work/$name-adopt.log" "$work/$name-examples/adopt_setgeometry/adopt_setgeometry" ||
      fail "the adoption example built against the $name package failed"
  fi
  consumer tests/package "$work/$name-headers" "$prefix" -DCHECK=headers
  local python_note=""
  if [ -d "$prefix/lib/python3/dist-packages/morvane" ]; then
    check_python "$build" "$name" "$prefix"
    python_note=", the Python module imported and run, its example too"
  fi
  echo "package ($name): installed, examples built and run, headers compiled alone$python_note"
}

# The Python module installed under the prefix $3 from the build $1, run from there by the
# interpreter that build chose, as a user runs it: PYTHONPATH names the installed folder alone.
# python3 -m morvane lists a form, and the example adopts one from Python.
check_python() {
  local build=$1 name=$2 prefix=$3 python
  python=$(sed -n 's/^MORVANE_PYTHON_EXECUTABLE:INTERNAL=//p' "$build/CMakeCache.txt")
  [ -n "$python" ] || fail "$build installs a Python module but names no interpreter"
  local site="$prefix/lib/python3/dist-packages"
  local out
  out=$(cd "$work" && PYTHONPATH="$site" "$python" -c 'import morvane; print(morvane.__file__)') ||
    fail "import morvane from the $name package failed"
  [ "$out" = "$site/morvane/__init__.py" ] ||
    fail "import morvane from the $name package found $out, not the installed module"
  logged "$work/$name-python-dump.log" env PYTHONPATH="$site" "$python" -m morvane \
    examples/forms/data_entry.ui --dump --size 700x500 ||
    fail "python3 -m morvane from the $name package failed"
  grep -q '^QWidget CustomerForm .* 700x500 ' "$work/$name-python-dump.log" ||
    fail "python3 -m morvane from the $name package listed no form at 700x500"
  logged "$work/$name-python-example.log" env PYTHONPATH="$site" "$python" \
    examples/python/adopt_designer_form.py ||
    fail "the Python example run with the $name package failed"
}

# The defined symbols that the shared library $1 exports, demangled, weak ones left out (those
# are the templates and inline functions that any user of them may define too).
exported() {
  nm -DC --defined-only "$1" | awk '$2 !~ /^[WVuw]$/ { $1 = ""; $2 = ""; print substr($0, 3) }' |
    grep -vE '^(_edata|_end|__bss_start|_init|_fini)$' | sort -u
}

# --- The static build (build/) ---
check_install build static
prefix="$work/static"
pc_out="$work/pkg-config"
mkdir -p "$pc_out"
pc() { PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config "$@"; }
# shellcheck disable=SC2046 # the flags are words
g++ -std=c++20 -Wall -Wextra -Werror examples/host_form/main.cpp -o "$pc_out/host_form" \
  $(pc --cflags --libs morvane-scaler) || fail "building an example with pkg-config failed"
"$pc_out/host_form" >/dev/null || fail "the example built with pkg-config failed"
# shellcheck disable=SC2046
g++ -std=c++20 -Wall -Wextra -Werror examples/qt_window/main.cpp -o "$pc_out/qt_window" \
  $(pc --cflags --libs morvane-scaler morvane-qt) ||
  fail "building the Qt example with pkg-config failed"
logged "$pc_out/qt_window.log" "$pc_out/qt_window" ||
  fail "the Qt example built with pkg-config failed"
refused wrong_version "$prefix" \
  "Could not find a configuration file for package \"Morvane\" that is compatible with requested version \"3.0\""
echo "package (static): built with pkg-config; a version not installed is refused"

# --- From the source, inside a program's own build (tests/package/from_source/) ---
# The program pulls the tree in and builds Morvane's libraries alone, with its own settings and
# no GoogleTest or Google Benchmark to find; two of the examples link them and run as its tests.
# Once with add_subdirectory, static, without a build type and without installing Morvane; once
# with FetchContent, shared, installing Morvane with the program's own files.
#   from_source <how> <what the installation holds beside bin/> <CMake arguments>...
from_source() {
  local how=$1 installed=$2 dir="$work/from-source-$1"
  shift 2
  logged "$dir.log" cmake -S tests/package/from_source -B "$dir" -G Ninja -DHOW="$how" \
    -DMORVANE_SOURCE="$PWD" -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "$@" ||
    fail "configuring a program that builds Morvane with $how failed"
  logged "$dir.build.log" cmake --build "$dir" -j"$jobs" ||
    fail "building a program that builds Morvane with $how failed"
  logged "$dir.test.log" ctest --test-dir "$dir" --output-on-failure ||
    fail "the examples built with Morvane from $how failed"
  grep -q 'tests passed, 0 tests failed out of 2$' "$dir.test.log" ||
    fail "the program that builds Morvane with $how has tests that are not its own"
  logged "$dir.install.log" cmake --install "$dir" --prefix "$dir-prefix" ||
    fail "installing the program that builds Morvane with $how failed"
  local files
  files=$(cd "$dir-prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
  for file in bin/adopt_setgeometry bin/host_form $installed; do
    grep -qx "$file" <<<"$files" ||
      fail "installing the program that builds Morvane with $how gave no $file"
  done
  if [ -z "$installed" ]; then
    [ "$(wc -l <<<"$files")" -eq 2 ] ||
      fail "the program that builds Morvane with $how installs Morvane unasked: $files"
  else
    # The package installed so is found as any other: the examples configure against it, the
    # Qt ones included.
    logged "$dir-examples.log" cmake -S examples -B "$dir-examples" -G Ninja \
      -DCMAKE_PREFIX_PATH="$dir-prefix" ||
      fail "the Morvane package installed by the program that builds it with $how is not found"
    [ -d "$dir-examples/adopt_setgeometry" ] ||
      fail "the Morvane package installed by the program that builds it with $how has no Morvane::qt"
  fi
}
from_source add_subdirectory "" -DCMAKE_BUILD_TYPE=
from_source FetchContent "include/morvane/qt/adopt.h include/morvane/qt_export.h \
  lib/libmorvane_qt.so.${version%%.*} lib/cmake/Morvane/MorvaneConfig.cmake lib/pkgconfig/morvane-qt.pc" \
  -DCMAKE_BUILD_TYPE= -DBUILD_SHARED_LIBS=ON -DMORVANE_INSTALL=ON
echo "package (from the source): built in a program's own build with add_subdirectory and with" \
  "FetchContent, the examples run, nothing of Morvane's own build in the program's"

# --- A shared build (build-shared/): the programs and the examples run with the .so files ---
configure build-shared -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON
logged "$work/shared-build.log" cmake --build build-shared -j"$jobs" || fail "the shared build failed"
check_install build-shared shared
lib="$work/shared/lib"
for part in host scaler qt; do
  soname=$(readelf -d "$lib/libmorvane_$part.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
  [ "$soname" = "libmorvane_$part.so.${version%%.*}" ] ||
    fail "libmorvane_$part.so has the SONAME '$soname'"
done
needed=$(readelf -d "$work/shared-examples/host_form/host_form")
grep -q 'NEEDED.*libmorvane_scaler\.so\.' <<<"$needed" ||
  fail "the example built against the shared package does not run with its shared library"
# Each library exports its own namespace alone: the scaler its entry points and probes, none of
# its registry.
scaler_api=$(exported "$lib/libmorvane_scaler.so")
outside=$(grep -v '^modMorvane::' <<<"$scaler_api" || true)
outside+=$(exported "$lib/libmorvane_host.so" | grep -vE '(^|[ :])morvane::(host::|Version\()' || true)
outside+=$(exported "$lib/libmorvane_qt.so" | grep -vE '(^|[ :])morvane::qt::' || true)
[ -z "$outside" ] || fail "exported outside the public API: $outside"
grep -q '^modMorvane::ResizeForm(' <<<"$scaler_api" || fail "the shared scaler does not export ResizeForm"
! grep -q 'ResetRegistry' <<<"$scaler_api" || fail "the shared scaler exports its registry"
# All of host/ is public: whatever the static host library defines for other files to use, the
# shared one exports. A function or class of a host header without MORVANE_HOST_EXPORT shows here.
hidden=$(comm -23 \
  <(nm -gC --defined-only build/libmorvane_host.a 2>/dev/null |
    awk '$2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; print substr($0, 3) }' | sort -u) \
  <(exported "$lib/libmorvane_host.so"))
[ -z "$hidden" ] ||
  fail "defined in host/ but not exported (mark the declaration MORVANE_HOST_EXPORT, or make it file-local): $hidden"
echo "package (shared): SONAMEs, the public API exported and nothing else"

# --- A build without Qt (build-noqt/): the model and the scaler alone ---
configure build-noqt -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_WITH_QT=OFF \
  -DMORVANE_WITH_TESTS=OFF -DMORVANE_WITH_BENCH=OFF
logged "$work/noqt-build.log" cmake --build build-noqt -j"$jobs" || fail "the build without Qt failed"
check_install build-noqt noqt
prefix="$work/noqt"
for qt_file in include/morvane/qt include/morvane/qt_export.h lib/libmorvane_qt.a \
  lib/cmake/Morvane/Morvane-qt-targets.cmake lib/pkgconfig/morvane-qt.pc lib/python3; do
  [ ! -e "$prefix/$qt_file" ] || fail "the package without Qt has $qt_file"
done
refused qt_component "$prefix" "was built without its Qt 6 Widgets front end"
refused qt_target "$prefix" "Target \"uses_qt\" links to Morvane::qt, but this Morvane $version"
echo "package (without Qt): the model and the scaler alone; asking for Morvane::qt says why not"

# --- The Debian packages of build/ ---
rm -f build/*.deb
logged "$work/cpack.log" bash -c 'cd build && cpack -G DEB' || fail "cpack -G DEB failed"
dev="build/libmorvane-dev_${version}_$(dpkg --print-architecture).deb"
tools="build/morvane-tools_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$dev" ] || [ ! -f "$tools" ]; then fail "cpack did not make $dev and $tools"; fi
grep -q 'qt6-base-dev' <<<"$(dpkg-deb -f "$dev" Depends)" || fail "$dev does not depend on qt6-base-dev"
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$tools" Depends)" ||
  fail "$tools does not depend on libqt6widgets6"
dev_files=$(dpkg-deb -c "$dev")
tools_files=$(dpkg-deb -c "$tools")
for file in usr/include/morvane/scaler/modMorvane.h usr/lib/libmorvane_scaler.a \
  usr/lib/cmake/Morvane/MorvaneConfig.cmake usr/lib/pkgconfig/morvane-scaler.pc \
  usr/share/doc/libmorvane-dev/copyright; do
  grep -q " \./$file\$" <<<"$dev_files" || fail "$dev lacks /$file"
done
for file in usr/bin/morvane-demo usr/bin/morvane-pictures usr/bin/morvane-ui \
  usr/bin/morvane-bigform usr/share/doc/morvane-tools/copyright; do
  grep -q " \./$file\$" <<<"$tools_files" || fail "$tools lacks /$file"
done
echo "package (Debian): $(basename "$dev") and $(basename "$tools")"
