#!/usr/bin/env bash
# Installs the Debian packages that building, testing or running the project needs and that are
# missing. As root it installs them with apt-get; otherwise it prints the apt-get line and stops.
#   scripts/install-deps.sh build|test|demo
set -euo pipefail

build=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev fontconfig
       fonts-dejavu-core fonts-dejavu-extra fonts-liberation)
test_extra=(clang libclang-rt-14-dev)
demo_extra=()

case "${1:-build}" in
  build) wanted=("${build[@]}") ;;
  test) wanted=("${build[@]}" "${test_extra[@]}") ;;
  demo) wanted=("${build[@]}" "${demo_extra[@]}") ;;
  *) echo "usage: $0 build|test|demo" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}"
