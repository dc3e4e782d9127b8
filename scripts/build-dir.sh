# Sourced by the scripts that build: configures a build folder with CMake and the Ninja generator.
# Every script uses Ninja, because the demonstration and the tests share build/ and a folder has
# one generator; and because a build that has nothing to do takes Ninja a hundredth of a second
# against half a second for Make, which the demonstration pays on every start.

# Configures the folder $1 with the CMake arguments that follow. A folder configured with another
# generator (an earlier checkout built with Make) is configured afresh: CMake cannot change the
# generator of a folder in place.
configure() {
  local dir=$1
  shift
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
