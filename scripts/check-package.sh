#!/usr/bin/env bash
# Checks Morvane as a user gets it. Each build is installed into a temporary prefix, and from
# there, out of the tree as a separate project would, the examples are built with CMake
# (find_package(Morvane)) and run once on Qt's offscreen platform, and every installed header is
# compiled on its own (tests/package/). Three builds: the static one in build/ (which must be
# built already; scripts/test.sh does that), a shared one in build-shared/ and one without Qt in
# build-noqt/ (with MORVANE_BUILD_DIR, those names with its name in place of build). Besides:
# the source tree built inside a program's own build, with add_subdirectory
# and with FetchContent (tests/package/from_source/); an example built with pkg-config instead of
# CMake; requests that the package cannot meet (a version not installed, the front end of a
# package without one) fail with a message that says why; a shared library exports its public
# API alone; and the Debian packages are made from debian/, hold what they should, and (as root)
# are installed, tried and purged.
#   scripts/check-package.sh [-j N]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build-dir.sh
read_jobs "$@"
version=$(sed -n 's/^project(morvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP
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

# Configuring tests/package with CHECK=$1 against the prefix $2 must fail, saying $3; the
# arguments after those go to CMake.
refused() {
  local check=$1 prefix=$2 expected=$3 dir="$work/refused-$1"
  shift 3
  rm -rf "$dir"
  if cmake -S tests/package -B "$dir" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DCHECK="$check" \
    "$@" >"$dir.log" 2>&1; then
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
check_install "$build_dir" static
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
not_installed=$((${version%%.*} + 1)).0
refused wrong_version "$prefix" \
  "Could not find a configuration file for package \"Morvane\" that is compatible with requested version \"$not_installed\"" \
  -DWANTED="$not_installed"
# The guide's line for a build without CMake, run as it stands against the same package under a
# prefix whose path has a space, which pkg-config writes escaped for the shell.
spaced="$work/with space"
mkdir -p "$spaced" "$work/guide-line"
cp -a "$prefix" "$spaced/static"
guide_line=$(grep -m1 '^eval "g++ -std=c++20 main.cpp \$(pkg-config --cflags --libs' docs/guide.md) ||
  fail "docs/guide.md has no line that builds main.cpp with pkg-config"
cp examples/qt_window/main.cpp "$work/guide-line/"
(cd "$work/guide-line" && export PKG_CONFIG_PATH="$spaced/static/lib/pkgconfig" &&
  eval "$guide_line") >"$work/guide-line.log" 2>&1 || {
  cat "$work/guide-line.log" >&2
  fail "the guide's line failed under a prefix with a space: $guide_line"
}
logged "$work/guide-line.run.log" "$work/guide-line/a.out" "$work/guide-line/window.png" ||
  fail "the program built with the guide's line failed"
echo "package (static): built with pkg-config, the guide's line under a prefix with a space too;" \
  "a version not installed is refused"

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
configure "$build_dir-shared" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON
logged "$work/shared-build.log" cmake --build "$build_dir-shared" -j"$jobs" || fail "the shared build failed"
check_install "$build_dir-shared" shared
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
static_host="$build_dir/morvane/host/libmorvane_host.a"
[ -f "$static_host" ] || fail "no $static_host to compare the shared host library with"
hidden=$(comm -23 \
  <(nm -gC --defined-only "$static_host" |
    awk '$2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; print substr($0, 3) }' | sort -u) \
  <(exported "$lib/libmorvane_host.so"))
[ -z "$hidden" ] ||
  fail "defined in host/ but not exported (mark the declaration MORVANE_HOST_EXPORT, or make it file-local): $hidden"
echo "package (shared): SONAMEs, the public API exported and nothing else"

# --- A build without Qt (build-noqt/): the model and the scaler alone ---
# Configured as packagers configure, with BUILD_TESTING=OFF: on a machine without GoogleTest and
# Google Benchmark (kept from being found here) it builds, and has no tests.
configure "$build_dir-noqt" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_WITH_QT=OFF \
  -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON || fail "configuring with BUILD_TESTING=OFF failed"
logged "$work/noqt-build.log" cmake --build "$build_dir-noqt" -j"$jobs" || fail "the build without Qt failed"
grep -q '^Total Tests: 0$' <(ctest --test-dir "$build_dir-noqt" -N) ||
  fail "the build with BUILD_TESTING=OFF has tests: $(ctest --test-dir "$build_dir-noqt" -N | tail -1)"
check_install "$build_dir-noqt" noqt
prefix="$work/noqt"
for qt_file in include/morvane/qt include/morvane/qt_export.h lib/libmorvane_qt.a \
  lib/cmake/Morvane/Morvane-qt-targets.cmake lib/pkgconfig/morvane-qt.pc lib/python3; do
  [ ! -e "$prefix/$qt_file" ] || fail "the package without Qt has $qt_file"
done
refused qt_component "$prefix" "was built without its Qt 6 Widgets front end"
refused qt_target "$prefix" "Target \"uses_qt\" links to Morvane::qt, but this Morvane $version"
echo "package (without Qt): the model and the scaler alone; asking for Morvane::qt says why not"


# --- The Debian packages (debian/) ---
# Built as a packager builds them, with dpkg-buildpackage on a copy of the tree (what git tracks
# and what it would add, so that a change not yet committed is in it), which keeps the checkout
# free of the files that the build writes beside debian/. Only the libraries and the programs are
# built there: the tests ran above.
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
deb_src="$work/debian/morvane"
mkdir -p "$deb_src"
git -c safe.directory="$PWD" ls-files -z --cached --others --exclude-standard |
  (while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
  tar -c --null -T - | tar -x -C "$deb_src"
logged "$work/dpkg-buildpackage.log" env -C "$deb_src" DEB_BUILD_OPTIONS="nocheck" \
  dpkg-buildpackage -b -us -uc -j"$jobs" || fail "dpkg-buildpackage failed"
debs=$(cd "$work/debian" && ls ./*.deb)
deb() { echo "$work/debian/${1}_${version}_$arch.deb"; }
packages="libmorvane-host2 libmorvane-scaler2 libmorvane-qt2 libmorvane-dev libmorvane-qt-dev
  morvane-tools python3-morvane"
for package in $packages libmorvane-host2-dbgsym libmorvane-scaler2-dbgsym libmorvane-qt2-dbgsym \
  morvane-tools-dbgsym python3-morvane-dbgsym; do
  [ -f "$(deb "$package")" ] || fail "dpkg-buildpackage made no $package: $debs"
done
# Errors and warnings fail; information and pedantic tags do not.
logged "$work/lintian.log" lintian --fail-on error,warning --no-tag-display-limit \
  "$work/debian/morvane_${version}_$arch.changes" || fail "lintian found errors or warnings"

# Each runtime package holds its one library under the multiarch folder, and can be installed
# beside the same package of another architecture.
for part in host scaler qt; do
  package="libmorvane-${part}2"
  [ "$(dpkg-deb -f "$(deb "$package")" Multi-Arch)" = same ] || fail "$package is not Multi-Arch: same"
  grep -q " \./usr/lib/$multiarch/libmorvane_$part\.so\.${version%%.*} -> " \
    <<<"$(dpkg-deb -c "$(deb "$package")")" ||
    fail "$package does not hold /usr/lib/$multiarch/libmorvane_$part.so.${version%%.*}"
done
# The scaler's development package brings no Qt; the front end's does.
dev_depends=$(dpkg-deb -f "$(deb libmorvane-dev)" Depends)
! grep -qi 'qt' <<<"$dev_depends" || fail "libmorvane-dev depends on Qt: $dev_depends"
grep -q 'qt6-base-dev' <<<"$(dpkg-deb -f "$(deb libmorvane-qt-dev)" Depends)" ||
  fail "libmorvane-qt-dev does not depend on qt6-base-dev"
contents() { dpkg-deb -c "$(deb "$1")" | awk '{ print $6 }' | sed 's|^\./|/|'; }
dev_files=$(contents libmorvane-dev)
for file in /usr/include/morvane/scaler/modMorvane.h /usr/include/morvane/host/form.h \
  /usr/lib/$multiarch/libmorvane_scaler.so /usr/lib/$multiarch/cmake/Morvane/MorvaneConfig.cmake \
  /usr/lib/$multiarch/pkgconfig/morvane-scaler.pc; do
  grep -qx "$file" <<<"$dev_files" || fail "libmorvane-dev lacks $file"
done
! grep -q 'qt' <<<"$dev_files" || fail "libmorvane-dev holds files of the front end"
qt_dev_files=$(contents libmorvane-qt-dev)
for file in /usr/include/morvane/qt/adopt.h /usr/lib/$multiarch/libmorvane_qt.so \
  /usr/lib/$multiarch/cmake/Morvane/Morvane-qt-targets.cmake \
  /usr/lib/$multiarch/pkgconfig/morvane-qt.pc; do
  grep -qx "$file" <<<"$qt_dev_files" || fail "libmorvane-qt-dev lacks $file"
done
tools_files=$(contents morvane-tools)
for tool in morvane-demo morvane-pictures morvane-ui morvane-bigform; do
  for file in /usr/bin/$tool /usr/share/man/man1/$tool.1.gz; do
    grep -qx "$file" <<<"$tools_files" || fail "morvane-tools lacks $file"
  done
done
python_files=$(contents python3-morvane)
grep -qx '/usr/lib/python3/dist-packages/morvane/__init__.py' <<<"$python_files" &&
  grep -qx '/usr/lib/python3/dist-packages/morvane/_morvane\..*\.so' <<<"$python_files" ||
  fail "python3-morvane does not hold the module under /usr/lib/python3/dist-packages/morvane"
# The manual page of morvane-ui names every option that its usage does.
for option in $("$build_dir/app/morvane-ui" --help | grep -oE '(^| )--?[a-z][a-z-]*' | sort -u); do
  zcat -f docs/man/morvane-ui.1 | sed 's/\\-/-/g' | grep -qe "$option" ||
    fail "the manual page of morvane-ui does not name its option $option"
done
echo "package (Debian): $(wc -w <<<"$debs") packages made by dpkg-buildpackage, lintian clean"

# Installed as a user installs them, where this run may (as root: CI runs so), and purged
# whatever happens next. One run at a time on a machine installs them, and none where packages
# of Morvane are installed already (they are a user's, which this would replace and purge).
if [ "$(id -u)" -ne 0 ]; then
  echo "package (Debian): not installed (that needs root)"
  exit 0
fi
exec 9>/run/lock/morvane-package-check.lock
flock -w 900 9 || fail "another run of the package check holds /run/lock/morvane-package-check.lock"
# shellcheck disable=SC2086 # the names are words
present=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $packages 2>/dev/null |
  awk '$1 != "un" { print $2 }' || true)
[ -z "$present" ] ||
  fail "packages of Morvane are installed on this machine already ($(echo $present)):" \
    "purge them to let the check install the ones it builds"
apt() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300 \
    --no-install-recommends "$@"
}
installed_debs=""
purge_debs() {
  if [ -n "$installed_debs" ]; then
    # shellcheck disable=SC2086
    apt purge $installed_debs >"$work/purge.log" 2>&1 || {
      cat "$work/purge.log" >&2
      echo "check-package: purging $installed_debs failed" >&2
    }
  fi
  rm -rf "$work"
}
trap purge_debs EXIT

# The model and the scaler with libmorvane-dev alone: a program of its own builds with CMake and
# with pkg-config, and asking for the front end names the package that has it.
installed_debs="libmorvane-host2 libmorvane-scaler2 libmorvane-dev"
logged "$work/apt-dev.log" apt install "$(deb libmorvane-host2)" "$(deb libmorvane-scaler2)" \
  "$(deb libmorvane-dev)" || fail "installing libmorvane-dev failed"
consumer examples/host_form "$work/usr-host_form" /usr
"$work/usr-host_form/host_form" >/dev/null || fail "the host form example built against /usr failed"
# shellcheck disable=SC2046
g++ -std=c++20 -Wall -Wextra -Werror examples/host_form/main.cpp -o "$work/usr-host_form-pc" \
  $(pkg-config --cflags --libs morvane-scaler) || fail "building with pkg-config against /usr failed"
"$work/usr-host_form-pc" >/dev/null || fail "the example built with pkg-config against /usr failed"
refused qt_component /usr "(on Debian they are in the package libmorvane-qt-dev)"
echo "package (Debian): with libmorvane-dev alone, a program of the scaler builds and runs; the" \
  "front end asked for names libmorvane-qt-dev"

# All of them: the examples, the header check and the programs against /usr.
installed_debs="$packages"
# shellcheck disable=SC2046,SC2086
logged "$work/apt-all.log" apt install $(for p in $packages; do deb "$p"; done) ||
  fail "installing the Debian packages failed"
check_usr() {
  consumer examples "$work/usr-examples" /usr
  "$work/usr-examples/host_form/host_form" >/dev/null || return 1
  "$work/usr-examples/qt_window/qt_window" "$work/usr-window.png" >/dev/null 2>&1 || return 1
  "$work/usr-examples/adopt_setgeometry/adopt_setgeometry" >/dev/null 2>&1 || return 1
}
check_usr || fail "the examples built against the installed Debian packages failed"
consumer tests/package "$work/usr-headers" /usr -DCHECK=headers
logged "$work/usr-ui.log" /usr/bin/morvane-ui examples/forms/data_entry.ui \
  --picture "$work/usr-ui.png" || fail "the installed morvane-ui failed"
[ -s "$work/usr-ui.png" ] || fail "the installed morvane-ui wrote no picture"
# The Python module as Debian's python3 finds it, with no PYTHONPATH.
out=$(cd "$work" && env -u PYTHONPATH /usr/bin/python3 -c 'import morvane; print(morvane.__file__)') ||
  fail "import morvane from python3-morvane failed"
[ "$out" = /usr/lib/python3/dist-packages/morvane/__init__.py ] ||
  fail "import morvane found $out, not the module of python3-morvane"
logged "$work/usr-python-dump.log" env -u PYTHONPATH -C "$work" /usr/bin/python3 -m morvane \
  "$PWD/examples/forms/data_entry.ui" --dump --size 700x500 || fail "python3 -m morvane failed"
grep -q '^QWidget CustomerForm .* 700x500 ' "$work/usr-python-dump.log" ||
  fail "python3 -m morvane of python3-morvane listed no form at 700x500"
echo "package (Debian): installed with apt-get, the examples built against /usr and run, the" \
  "installed morvane-ui and Python module ran; purged on exit"
