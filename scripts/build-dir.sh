# Sourced by the scripts that build: configures a build folder with CMake and the Ninja generator.
# Every script uses Ninja, because the demonstration and the tests share build/ and a folder has
# one generator; and because a build that has nothing to do takes Ninja a hundredth of a second
# against half a second for Make, which the demonstration pays on every start.

# The build folder: build/ in the checkout, or the folder that MORVANE_BUILD_DIR names (absolute,
# or relative to the checkout's root), for a checkout that cannot be written or a build kept
# elsewhere. The other builds are made beside it, with a suffix: build-asan/, build-fuzz/,
# build-shared/, build-noqt/.
build_dir=${MORVANE_BUILD_DIR:-build}
build_dir=${build_dir%/}

# The number of jobs of the builds and the test runs, in $jobs: `-j N` or `-jN` among the
# arguments, else MORVANE_JOBS, else the number of processors. Any other argument is refused.
#   read_jobs "$@"
read_jobs() {
  jobs=${MORVANE_JOBS:-}
  while [ $# -gt 0 ]; do
    case $1 in
      -j?*) jobs=${1#-j}; shift ;;
      -j) if [ $# -lt 2 ]; then set -- usage; continue; fi; jobs=$2; shift 2 ;;
      *)
        echo "usage: ${0##*/} [-j N]   (or MORVANE_JOBS=N in the environment)" >&2
        return 2
        ;;
    esac
  done
  if [ -z "$jobs" ]; then
    jobs=$(nproc)
  elif ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "${0##*/}: the number of jobs must be a whole number from 1 up, not \"$jobs\"" >&2
    return 2
  fi
}

# Fails, saying why, when the folder $1 cannot be made or written, before CMake fails with a
# message about one of its own files.
writable_build_dir() {
  local dir=$1 probe=$1
  while [ ! -e "$probe" ]; do
    if [[ $probe == */* ]]; then probe=${probe%/*}; else probe=.; fi
    [ -n "$probe" ] || probe=/
  done
  [ -w "$probe" ] && return 0
  if [ "$probe" = . ]; then
    echo "${0##*/}: the checkout $PWD is not writable, so the build folder $dir cannot be made" \
      "in it: name a build folder elsewhere, for example MORVANE_BUILD_DIR=/tmp/morvane-build" >&2
  else
    echo "${0##*/}: $probe is not writable, so the build folder $dir cannot be made or" \
      "updated: name another one, for example MORVANE_BUILD_DIR=/tmp/morvane-build" >&2
  fi
  return 1
}

# Configures the folder $1 with the CMake arguments that follow. A folder configured with another
# generator (an earlier checkout built with Make) is configured afresh: CMake cannot change the
# generator of a folder in place.
configure() {
  local dir=$1
  shift
  writable_build_dir "$dir" || return 1
  local fresh=()
  if [ -f "$dir/CMakeCache.txt" ] &&
     ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    fresh=(--fresh)
  fi
  cmake "${fresh[@]}" -S . -B "$dir" -G Ninja "$@" >/dev/null
}

# As configure, but only for a folder that Ninja does not build yet. Once it does, Ninja runs
# CMake again by itself whenever a CMakeLists.txt changes. The test starts no process: CMake
# keeps its rules for Ninja in CMakeFiles/, which it empties when a folder changes generator.
configure_once() {
  [ -f "$1/build.ninja" ] && [ -f "$1/CMakeFiles/rules.ninja" ] || configure "$@"
}
