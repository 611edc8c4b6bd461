#!/usr/bin/env bash
# Builds the program and its tests and runs the whole suite: the embedded-database tests and the
# suite against a private Firebird server on a loopback port (it starts and stops its own server).
#   scripts/test.sh          the Debug build
#   scripts/test.sh --asan   the same under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
[ "${1:-}" = "--asan" ] && preset=asan

bash scripts/deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}"
ctest --preset "$preset" -j "$(nproc)"
