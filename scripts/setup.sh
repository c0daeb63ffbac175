#!/usr/bin/env bash
# Installs the Debian packages the project needs; does nothing when all are present.
# --bench: also the programs the benchmarks compare with (`make bench`).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libwxgtk3.2-dev libwxgtk-webview3.2-dev
  libmupdf-dev libmujs-dev libjbig2dec0-dev libopenjp2-7-dev libjpeg-dev
  libharfbuzz-dev libfreetype-dev libgumbo-dev zlib1g-dev liblcms2-dev
  libcairo2-dev libfontconfig-dev
  libcurl4-openssl-dev libxml2-dev libssl-dev
  libtiff-dev libpng-dev libidn-dev libhunspell-dev libicu-dev
  # A dictionary for the spell checker's languages (the system's hunspell folder).
  hunspell-en-us
  # GLib's headers: the GUI tests collect the toolkit's warnings.
  libglib2.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libsm-dev libice-dev libxdamage-dev libxfixes-dev libxtst-dev
  xvfb xauth x11-apps xdotool imagemagick
  # A window manager that frames windows once they show, for the main window's placement test.
  fluxbox
  # A window manager that keeps windows within its work area, for the small-screen tests, and
  # xprop, with which they wait for it.
  icewm x11-utils
  # gdbus: asks the desktop's file manager to show a file.
  libglib2.0-bin
  clang libclang-rt-14-dev llvm lld
  python3 openssl
  # Apache's server and modules only (mod_dav and mod_ssl for the WebDAV tests, whose certificate
  # openssl makes); no system service is set up.
  apache2-bin
)
# The peers the benchmarks compare with: qpdfview, Evince and MuPDF's X11 viewer for start-up and
# scrolling; mutool, pdftoppm and pdftotext for drawing and text.
BENCH_PACKAGES=(qpdfview evince mupdf mupdf-tools poppler-utils)
if [ "${1:-}" = "--bench" ]; then
  PACKAGES+=("${BENCH_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
