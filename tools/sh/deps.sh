#!/usr/bin/env bash
# Installs the Debian packages that the build, the game and the tests need, when any is missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev libpango1.0-dev libglib2.0-dev libicu-dev fonts-nanum fonts-quicksand
  libcurl4-openssl-dev libboost-dev libcpp-httplib-dev libsqlitecpp-dev libsqlite3-dev libssl-dev nlohmann-json3-dev
  libpugixml-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev)
if [ "${1:-}" = "--display" ]; then packages+=(xvfb xdotool imagemagick xauth); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
