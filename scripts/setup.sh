#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing.
set -euo pipefail
# To build: compiler, CMake, Ninja, Qt 6 (Widgets, PrintSupport, Svg), SuiteSparse
# (AMD ordering and CHOLMOD factorisation) and the single-threaded OpenBLAS
# that the program links CHOLMOD's BLAS and LAPACK to.
# To run: Qt's own translations (the standard dialogs in the user's language).
# To test: GoogleTest; pdftotext and a font for the print tests.
packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
          libsuitesparse-dev libopenblas0-serial qt6-translations-l10n
          libgtest-dev libgmock-dev
          poppler-utils fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
