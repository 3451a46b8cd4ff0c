#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test Cordane (valgrind: the report
# benchmark counts instructions with callgrind and includes its header; qpdf: the report tests
# check the PDFs with a strict reader; clang: the include check compiles each source with it too).
set -euo pipefail
packages=(
    build-essential cmake ninja-build git
    qtbase5-dev qtbase5-private-dev qtscript5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools
    libqt5svg5-dev libqt5sql5-sqlite libcurl4-openssl-dev
    qttranslations5-l10n zbar-tools poppler-utils qpdf libxml2-utils vsftpd python3 python3-pyftpdlib iproute2 procps openssl xvfb x11-utils libcap2-bin
    python3-fonttools valgrind clang
)
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# npm fetches the font (tools/fetch-fonts.sh); a Node.js of another source may bring its own npm.
command -v npm >/dev/null || packages+=(npm)
$SUDO apt-get install -y --no-install-recommends "${packages[@]}"
