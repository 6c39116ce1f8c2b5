#!/usr/bin/env bash
# Sets up everything the installer needs on this machine and starts it:
# installs what is missing, builds, keeps a local PostgreSQL 15 cluster
# under var/pg with SSL and its own CA, server and client certificates,
# creates the update database "tervixpro", publishes a signed demo build of
# the module suVendor, writes the installer's settings (var/tervixtelepito.ini)
# and starts the installer window "Tervix Telepítő" (under xvfb-run when
# there is no display). The cluster runs while the installer is open.
#
#   scripts/run.sh            TERVIX_RUN_PGPORT=N picks the server's port
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib/deps.sh
source "$ROOT/scripts/lib/deps.sh"
tervix_install_deps
tervix_configure_ccache "$ROOT"

BUILD_DIR=${TERVIX_BUILD_DIR:-$ROOT/build}
VAR=$ROOT/var
PGD=$VAR/pg
PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
UPDATER=su_tervixpro_updater
DB=tervixpro

echo "== build"
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target TervixTelepito tervix_demo_build
INSTALLER=$BUILD_DIR/app/TervixTelepito
DEMO=$BUILD_DIR/app/tervix_demo_build

# The server never runs as root: as root it runs as "postgres".
SERVER_USER=$(id -un)
if [ "$(id -u)" -eq 0 ]; then SERVER_USER=postgres; fi
runas() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

make_certs() {
  local d=$1
  mkdir -p "$d"
  (
    cd "$d"
    umask 077
    local subj="/O=Tervix demo"
    openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "$subj/CN=Tervix Demo CA" \
      -keyout ca.key -out ca.crt 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "$subj/CN=localhost" -keyout server.key -out server.csr 2>/dev/null
    printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' > server.ext
    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 3650 \
      -extfile server.ext -out server.crt 2>/dev/null
    # The client certificate's common name is the role it logs in as.
    openssl req -newkey rsa:2048 -nodes -subj "$subj/CN=$UPDATER" -keyout client.key -out client.csr 2>/dev/null
    openssl x509 -req -in client.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 3650 \
      -out client.crt 2>/dev/null
    rm -f ./*.csr ./*.srl server.ext
    chmod 600 ./*.key
    chmod 644 ./*.crt
  )
}

port_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

server_running() {
  runas "$PGBIN/pg_ctl" -D "$PGD/data" status >/dev/null 2>&1
}

mkdir -p "$VAR"
chmod 755 "$VAR"
if [ "$(id -u)" -eq 0 ] && ! runuser -u postgres -- test -x "$VAR"; then
  echo "run.sh: the server runs as the user postgres, who cannot reach $VAR;" >&2
  echo "        use a checkout in a folder that others may enter (for example under /srv or /opt)." >&2
  exit 1
fi

if [ ! -f "$PGD/data/PG_VERSION" ]; then
  echo "== local PostgreSQL cluster in $PGD"
  rm -rf "$PGD"
  mkdir -p "$PGD/sock" "$PGD/server"
  chmod 755 "$PGD"
  make_certs "$PGD/certs"
  cp "$PGD/certs/server.key" "$PGD/certs/server.crt" "$PGD/certs/ca.crt" "$PGD/server/"
  if [ "$(id -u)" -eq 0 ]; then chown -R postgres: "$PGD/sock" "$PGD/server"; chown postgres: "$PGD"; fi
  chmod 700 "$PGD/sock"
  chmod 600 "$PGD/server/server.key"
  runas "$PGBIN/initdb" -D "$PGD/data" -U postgres --auth=trust -E UTF8 --no-locale >"$PGD/initdb.log" 2>&1 \
    || { cat "$PGD/initdb.log" >&2; exit 1; }
  port=${TERVIX_RUN_PGPORT:-}
  if [ -z "$port" ]; then
    port=55432
    while ! port_free "$port"; do port=$((port + 1)); done
  fi
  cat >>"$PGD/data/postgresql.conf" <<CONF
port = $port
listen_addresses = '127.0.0.1'
unix_socket_directories = '$PGD/sock'
unix_socket_permissions = 0700
ssl = on
ssl_cert_file = '$PGD/server/server.crt'
ssl_key_file = '$PGD/server/server.key'
ssl_ca_file = '$PGD/server/ca.crt'
ssl_min_protocol_version = 'TLSv1.2'
CONF
  runas cp "$ROOT/schema/update/pg_hba.conf" "$PGD/data/pg_hba.conf"
  echo "$port" > "$PGD/port"
fi
PORT=$(cat "$PGD/port")
if [ -n "${TERVIX_RUN_PGPORT:-}" ] && [ "$TERVIX_RUN_PGPORT" != "$PORT" ]; then
  runas sed -i "s/^port = .*/port = $TERVIX_RUN_PGPORT/" "$PGD/data/postgresql.conf"
  PORT=$TERVIX_RUN_PGPORT
  echo "$PORT" > "$PGD/port"
fi

STARTED=false
stop_server() {
  if $STARTED; then
    echo "== stopping the local cluster"
    runas "$PGBIN/pg_ctl" -D "$PGD/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
}
trap stop_server EXIT
if ! server_running; then
  echo "== starting PostgreSQL on 127.0.0.1:$PORT"
  runas "$PGBIN/pg_ctl" -D "$PGD/data" -l "$PGD/server.log" -w -t 60 start >/dev/null \
    || { tail -n 20 "$PGD/server.log" >&2; exit 1; }
  STARTED=true
fi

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

# The installer's settings: the update database over SSL with the client
# certificate; relative paths are taken from var/.
SETTINGS=$VAR/tervixtelepito.ini
cat > "$SETTINGS" <<INI
[frissites]
Szerver1=127.0.0.1
Szerver2=
Port=$PORT
Adatbazis=$DB
Felhasznalo=$UPDATER
Tanusitvany=pg/certs/client.crt
Kulcs=pg/certs/client.key
CA=pg/certs/ca.crt
AlairoKulcs=keys/ed25519-public.pem
Nyomdakod=0
INI

echo "== starting the installer (settings: $SETTINGS)"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$INSTALLER" "/beallitasok=$SETTINGS"
else
  echo "   no display: running under xvfb-run"
  xvfb-run -a "$INSTALLER" "/beallitasok=$SETTINGS"
fi
