#!/usr/bin/env bash
# Installs every Debian package the build, the program, the tests and the benchmarks need.
# Idempotent: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils
  libsimpleini-dev libsodium-dev libzip-dev libpugixml-dev libxlsxwriter-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xdg-utils faketime
  # Metric-compatible faces for the fonts the templates and workbooks name (Times New Roman,
  # Arial, Calibri, Cambria), so that a document keeps its page breaks on this platform.
  fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea
  libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils
  # The operator's guide: rendered to HTML at build time; its pictures taken under a virtual display.
  pandoc xvfb xauth
  # The Debian package's checks (scripts/check_package.sh).
  lintian
)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # The server package's setup would start a system service; we run our own private servers, so
  # it is left disabled. No SYSDBA password is preseeded: the package makes a random one when the
  # service is enabled (see the README's section on several workstations).
  echo "firebird3.0-server shared/firebird/enabled boolean false" | $SUDO debconf-set-selections || true
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Font names of older Windows that the documents use, mapped to the faces above.
aliases="$(dirname "$0")/../config/fonts/30-ctokkm-aliases.conf"
if [ -d /etc/fonts/conf.d ] && ! cmp -s "$aliases" /etc/fonts/conf.d/30-ctokkm-aliases.conf; then
  $SUDO install -m 644 "$aliases" /etc/fonts/conf.d/30-ctokkm-aliases.conf
fi
