#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests, the benchmarks and the
# program need. Installs only what is missing; quiet when everything is there.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ clang pkg-config make
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-image-formats-plugins libqt6sql6-sqlite
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libgl-dev libvulkan-dev libxkbcommon-dev
  libheif-dev libheif1 libde265-0 libraw-dev libwebp-dev libexiv2-dev libgif-dev libimagequant-dev
  libclang-rt-14-dev
  imagemagick
  # Arabic, Greek and Cyrillic come with DejaVu and Liberation; the Chinese
  # and Japanese interfaces need the CJK fonts. fuzz/fuzz_settings.cpp names
  # these packages' font files: it draws with them alone.
  fonts-liberation fonts-dejavu-core fonts-noto-cjk
  xvfb xauth
  # unshare: the clean-up tests run a writer in a pid namespace of its own.
  util-linux
  # strace: the single-instance tests stall a start at its lock.
  strace
  # The batch tests mount an exFAT card image, whose names ignore case.
  exfatprogs exfat-fuse
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
