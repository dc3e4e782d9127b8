#!/usr/bin/env bash
# Builds the demonstration and starts it on the desktop. When the build is up to date, this adds
# about a hundredth of a second to the program's own start: the packages are asked of dpkg only
# when a file of theirs is missing, the build folder is configured only when it is new (Ninja
# configures it again by itself when the build files change), and only the program is built.
set -euo pipefail
# The repository's root, found without starting a process (this runs before every start).
here=${BASH_SOURCE[0]}
[[ $here == */* ]] && cd "${here%/*}"
cd ..
source scripts/install-deps.sh
install_deps demo
source scripts/build-dir.sh
configure_once "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# From inside the folder rather than with -C, which would print a line about entering it.
root=$PWD
cd "$build_dir"
ninja morvane-demo
cd "$root"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  (cd "$build_dir" && ninja morvane-pictures)
  echo "No display here: run the demonstration on a desktop, or render its pictures headlessly with: $build_dir/app/morvane-pictures OUTDIR" >&2
  exit 1
fi
exec "$build_dir/app/morvane-demo" "$@"
