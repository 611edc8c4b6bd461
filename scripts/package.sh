#!/usr/bin/env bash
# Builds the Debian package build/package/ctokkm_<version>_amd64.deb from the release build:
# only the three commands and the package's own files are built, so a release build made before
# (scripts/demo.sh) is reused.
#
#   bash scripts/package.sh      (JOBS=N limits the parallel compilations)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-$(nproc)}" --target ctokkm ctokkm-dbinit ctokkm-demo-data ctokkm_package_files ctokkm_guide
rm -f build/package/ctokkm_*.deb
cpack --config build/release/CPackConfig.cmake -B build/package
ls build/package/ctokkm_*_amd64.deb
