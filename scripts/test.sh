#!/usr/bin/env bash
# Installs what is missing, checks the include direction and the code's
# conventions, builds, starts a throwaway PostgreSQL cluster, runs every test
# with ctest and removes the cluster again.
#   scripts/test.sh [ctest arguments...]
#   TERVIX_JOBS=N       build and test jobs (default: the number of cores)
#   TERVIX_WERROR=ON    warnings are errors (always so when CI=true)
#   TERVIX_DEBUG_INFO=lines|full|none  debug information (default none: the
#                       tests need none, and a build without is faster)
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/deps.sh
source "$ROOT/scripts/lib/deps.sh"
tervix_install_deps
tervix_configure_ccache "$ROOT"

BUILD_DIR=${TERVIX_BUILD_DIR:-$ROOT/build}
JOBS=${TERVIX_JOBS:-$(nproc)}
[[ $JOBS =~ ^[1-9][0-9]*$ ]] || { echo "test.sh: TERVIX_JOBS must be a positive number" >&2; exit 2; }
WERROR=${TERVIX_WERROR:-OFF}
[ "${CI:-}" = true ] && WERROR=ON

echo "== include direction"
python3 "$ROOT/scripts/check-includes.py" "$ROOT"
echo "== conventions"
python3 "$ROOT/scripts/check-conventions.py" "$ROOT"

echo "== configure (warnings as errors: $WERROR)"
# shellcheck disable=SC2046
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja $(tervix_build_options) >/dev/null
echo "== build ($JOBS jobs)"
cmake --build "$BUILD_DIR" -j "$JOBS"

PGDIR=$(mktemp -u /tmp/tervix-pg.XXXXXX)
# The tests' settings, remembered window sizes and logs go to a folder of this
# run, never to the user's own: a size stored by an earlier run changes what a
# window test sees.
TESTCONFIG=$(mktemp -d /tmp/tervix-config.XXXXXX)
cleanup() {
  "$ROOT/scripts/lib/pgcluster.sh" stop "$PGDIR" >/dev/null 2>&1 || true
  rm -rf "$TESTCONFIG"
}
trap cleanup EXIT
echo "== test server"
"$ROOT/scripts/lib/pgcluster.sh" start "$PGDIR"
# shellcheck disable=SC1091
source "$PGDIR/env"

echo "== tests"
LOG="$BUILD_DIR/ctest.log"
set +e
XDG_CONFIG_HOME="$TESTCONFIG" ctest --test-dir "$BUILD_DIR" -j "$JOBS" --output-on-failure --no-tests=error "$@" 2>&1 | tee "$LOG"
rc=${PIPESTATUS[0]}
set -e
cleanup
trap - EXIT
# The summary comes last.
echo
grep -E 'tests passed|tests failed|Total Test time' "$LOG" || true
exit "$rc"
