#!/usr/bin/env bash
# Sets up everything the installer needs on this machine and starts it:
# installs what is missing, builds, keeps a local PostgreSQL 15 cluster
# under var/pg with SSL and its own CA, server and client certificates,
# creates the update database "tervixpro", publishes a signed demo build of
# the module suVendor, writes the installer's settings (var/tervixtelepito.ini)
# when they are missing and starts the installer window "Tervix Telepítő" (under xvfb-run when
# there is no display). The cluster runs while the installer is open.
#
#   scripts/run.sh            TERVIX_RUN_PGPORT=N picks the server's port,
#                             TERVIX_JOBS=N the build jobs (default: the cores);
#                             TERVIX_WERROR and TERVIX_DEBUG_INFO as for
#                             scripts/test.sh
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/deps.sh
source "$ROOT/scripts/lib/deps.sh"
# shellcheck source=lib/runsettings.sh
source "$ROOT/scripts/lib/runsettings.sh"
tervix_install_deps
tervix_configure_ccache "$ROOT"

BUILD_DIR=${TERVIX_BUILD_DIR:-$ROOT/build}
VAR=$ROOT/var
PGD=$VAR/pg
UPDATER=su_tervixpro_updater
DB=tervixpro

JOBS=${TERVIX_JOBS:-$(nproc)}
[[ $JOBS =~ ^[1-9][0-9]*$ ]] || { echo "run.sh: TERVIX_JOBS must be a positive number" >&2; exit 2; }

# The cluster's folder must be reachable by the server's user before
# anything is built.
mkdir -p "$VAR"
chmod 755 "$VAR"
if [ "$(id -u)" -eq 0 ] && ! (cd / && runuser -u postgres -- test -x "$VAR"); then
  echo "run.sh: the server runs as the user postgres, who cannot reach $VAR;" >&2
  echo "        use a checkout in a folder that others may enter (for example under /srv or /opt)." >&2
  exit 1
fi

echo "== build ($JOBS jobs)"
# Configured once, with the test script's options (one compiler cache serves
# both); the build tool configures again when a build file changes.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  # shellcheck disable=SC2046
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja $(tervix_build_options) >/dev/null
fi
cmake --build "$BUILD_DIR" -j "$JOBS" --target TervixTelepito tervix_demo_build
INSTALLER=$BUILD_DIR/app/TervixTelepito
DEMO=$BUILD_DIR/app/tervix_demo_build

# The cluster is set up by the same script as the tests' one.
[ -f "$PGD/data/PG_VERSION" ] || echo "== local PostgreSQL cluster in $PGD"
STARTED=false
stop_server() {
  if $STARTED; then
    echo "== stopping the local cluster"
    "$ROOT/scripts/lib/pgcluster.sh" down "$PGD"
  fi
}
trap stop_server EXIT
up=$("$ROOT/scripts/lib/pgcluster.sh" up "$PGD" "${TERVIX_RUN_PGPORT:-}")
[ "$up" = started ] && STARTED=true
PORT=$("$ROOT/scripts/lib/pgcluster.sh" port "$PGD")
echo "== PostgreSQL on 127.0.0.1:$PORT"

# Administration goes through the private socket.
export PGHOST=$PGD/sock PGPORT=$PORT PGUSER=postgres
unset PGDATABASE PGSSLMODE PGSSLCERT PGSSLKEY PGSSLROOTCERT
if [ -z "$(psql -X -qAt -d postgres -c "SELECT 1 FROM pg_database WHERE datname = '$DB'")" ]; then
  echo "== update database $DB"
  psql -X -q -d postgres -v ON_ERROR_STOP=1 -c "CREATE DATABASE $DB ENCODING 'UTF8' TEMPLATE template0"
  for f in "$ROOT"/schema/update/*.sql; do
    psql -X -q -d "$DB" -v ON_ERROR_STOP=1 -f "$f"
  done
fi

# The maker's signing key; the installer gets the public half.
KEYS=$VAR/keys
if [ ! -f "$KEYS/ed25519-private.pem" ]; then
  "$ROOT/scripts/tvx-publish" --genkey "$KEYS" >/dev/null
fi

# The demo build: the module's executable as the install table names it, in
# a ZIP of the same base name; published again when the program changed.
DEMO_DIR=$VAR/demo
mkdir -p "$DEMO_DIR"
demo_md5=$(md5sum "$DEMO" | cut -d' ' -f1)
published=$(psql -X -qAt -d "$DB" -c "SELECT count(*) FROM frissites WHERE modul = 'suVendor'")
if [ "$published" = "0" ] || [ "$(cat "$DEMO_DIR/published.md5" 2>/dev/null)" != "$demo_md5" ]; then
  echo "== publishing the demo build of suVendor"
  rm -f "$DEMO_DIR/TervixVendor.exe" "$DEMO_DIR/TervixVendor.zip"
  cp "$DEMO" "$DEMO_DIR/TervixVendor.exe"
  chmod 755 "$DEMO_DIR/TervixVendor.exe"
  (cd "$DEMO_DIR" && zip -q -X TervixVendor.zip TervixVendor.exe)
  build=$((9500 + published + 1))
  kod=$("$ROOT/scripts/tvx-publish" --dsn "dbname=$DB" --key "$KEYS/ed25519-private.pem" \
        --module suVendor --version "4.0.0.$build" --note "Demó változat" "$DEMO_DIR/TervixVendor.zip")
  echo "   build kod=$kod, version 4.0.0.$build"
  echo "$demo_md5" > "$DEMO_DIR/published.md5"
fi

# The installer's settings, written only when missing.
SETTINGS=$VAR/tervixtelepito.ini
tervix_run_settings "$SETTINGS" "$PORT" "$DB" "$UPDATER" ${TERVIX_RUN_PGPORT:+moved}

echo "== starting the installer (settings: $SETTINGS)"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$INSTALLER" "/beallitasok=$SETTINGS"
else
  echo "   no display: running under xvfb-run"
  xvfb-run -a "$INSTALLER" "/beallitasok=$SETTINGS"
fi
