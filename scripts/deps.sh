#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# `deps.sh fuzz` installs instead what `make fuzz` adds: clang, its libFuzzer runtime and the
# symbolizer that puts names on a crash's stack.
set -euo pipefail
if [ "${1:-}" = fuzz ]; then
  # clang 19: the save table takes real numbers as template arguments, which clang 14 cannot.
  # llvm-19 holds llvm-symbolizer-19, which the sanitizers of clang 19 look for by that name.
  pkgs=(clang-19 libclang-rt-19-dev llvm-19)
else
  pkgs=(cmake g++ make pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev
        nlohmann-json3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core fonts-dejavu-extra
        libx11-dev  # the types of Xlib's handler of a lost display, which the game sets
        xvfb xauth xdotool x11-utils x11-apps xfonts-base  # the window tests drive and read the
        # window (xwd) on their own X server; SDL's X11 message box draws with its core fonts
        tzdata)  # the time zones the clock tests launch in
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "deps: these Debian packages are missing; install them as root:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
