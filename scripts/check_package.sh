#!/usr/bin/env bash
# Checks the Debian package as an administrator meets it: builds it (scripts/package.sh), checks
# its control fields and its file list, runs lintian (no errors), installs it with apt-get,
# creates and fills a database in a temporary folder with the installed commands, asks every
# command for --version and --help, and removes the package again.
#
#   bash scripts/check_package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
fail() { echo "check_package: $*" >&2; exit 1; }

bash scripts/package.sh
version="$(sed -n 's/^project(ctokkm VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
deb="build/package/ctokkm_${version}_amd64.deb"
[ -f "$deb" ] || fail "no package $deb"

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = ctokkm ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the build is $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
depends="$(field Depends)"
for p in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libfbclient2 firebird3.0-server-core libzip4 \
         libsodium23 libxlsxwriter4 libpugixml1v5 fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
[ "$(field Recommends)" = "libreoffice-writer, libreoffice-calc" ] || fail "Recommends: $(field Recommends)"
[ "$(field Suggests)" = "firebird3.0-server" ] || fail "Suggests: $(field Suggests)"
# Every dependency is a package of this Debian release.
for p in $(tr ',|' '\n\n' <<<"$depends, $(field Recommends), $(field Suggests)" | sed 's/(.*//; s/ //g' | sort -u); do
  apt-cache show "$p" >/dev/null 2>&1 || fail "$p is not a package of this Debian release"
done

# The installed files.
files="$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')"
expected=(
  /usr/bin/ctokkm /usr/bin/ctokkm-dbinit /usr/bin/ctokkm-demo-data
  /usr/share/applications/ctokkm.desktop /usr/share/icons/hicolor/scalable/apps/ctokkm.svg
  /usr/share/man/man1/ctokkm.1.gz /usr/share/man/man1/ctokkm-dbinit.1.gz /usr/share/man/man1/ctokkm-demo-data.1.gz
  /usr/share/doc/ctokkm/README.md /usr/share/doc/ctokkm/admin-guide.md /usr/share/doc/ctokkm/copyright
  /usr/share/doc/ctokkm/changelog.gz
)
for t in templates/*.docx templates/*.xlsx; do expected+=("/usr/share/ctokkm/templates/$(basename "$t")"); done
# The operator's guide with its pictures, where the installed program looks for it (F1).
expected+=(/usr/share/ctokkm/guide/index.html /usr/share/ctokkm/guide/guide.css)
for p in docs/guide/images/*.png; do expected+=("/usr/share/ctokkm/guide/images/$(basename "$p")"); done
for f in "${expected[@]}"; do grep -qxF "$f" <<<"$files" || fail "the package lacks $f"; done
outside="$(grep -v -e '^/usr/bin/' -e '^/usr/share/' -e '^/usr/$' <<<"$files" || true)"
[ -z "$outside" ] || fail "files outside /usr/bin and /usr/share: $outside"

# No lintian errors (warnings are shown).
lintian --fail-on error --tag-display-limit 0 "$deb"

# Installed with apt-get, which brings in the dependencies (the recommended office suite is left
# out here: the checks need none, and the -nogui builds of scripts/deps.sh are there already).
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get install -y -q --no-install-recommends "./$deb"
trap '$SUDO apt-get remove -y -q ctokkm >/dev/null' EXIT

for command in ctokkm ctokkm-dbinit ctokkm-demo-data; do
  [ "$(QT_QPA_PLATFORM=offscreen "/usr/bin/$command" --version)" = "$command $version" ] || fail "$command --version"
  QT_QPA_PLATFORM=offscreen "/usr/bin/$command" --help | grep -q -- --version || fail "$command --help"
done

# A new database and its demo data, by the installed commands, in a temporary folder.
work="$(mktemp -d)"
trap 'rm -rf "$work"; $SUDO apt-get remove -y -q ctokkm >/dev/null' EXIT
/usr/bin/ctokkm-dbinit "$work/ctokkm.fdb"
/usr/bin/ctokkm-demo-data --clients 20 "$work/ctokkm.fdb"
[ -s "$work/ctokkm.fdb" ] || fail "no database made"

rm -rf "$work"
trap - EXIT
$SUDO apt-get remove -y -q ctokkm
[ ! -e /usr/bin/ctokkm ] || fail "/usr/bin/ctokkm is left after the removal"
echo "check_package: $deb is sound"
