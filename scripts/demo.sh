#!/usr/bin/env bash
# Builds the demonstration and starts it on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh demo
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target morvane-demo morvane-pictures
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: run the demonstration on a desktop, or render its pictures headlessly with: build/app/morvane-pictures OUTDIR" >&2
  exit 1
fi
exec build/app/morvane-demo "$@"
