#!/usr/bin/env bash
# A throwaway PostgreSQL 15 cluster with SSL and its own CA.
#   pgcluster.sh start DIR   creates and starts it in DIR (must not exist),
#                            writes DIR/env with the connection settings
#   pgcluster.sh stop DIR    stops it and removes DIR
# Runs the server as the unprivileged user "postgres" when started as root.
set -euo pipefail

PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
SSL_USER=${TERVIX_SSL_USER:-su_tervixpro_updater}

runas() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

make_certs() {
  local d=$1
  mkdir -p "$d"
  (
    cd "$d"
    local subj="/O=Tervix test"
    openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "$subj/CN=Tervix Test CA" \
      -keyout ca.key -out ca.crt 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "$subj/CN=localhost" -keyout server.key -out server.csr 2>/dev/null
    printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' > server.ext
    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 3650 \
      -extfile server.ext -out server.crt 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "$subj/CN=$SSL_USER" -keyout client.key -out client.csr 2>/dev/null
    openssl x509 -req -in client.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 3650 -out client.crt 2>/dev/null
    # A second, unrelated CA with a server and a client certificate of its own.
    openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "$subj/CN=Foreign CA" \
      -keyout foreign-ca.key -out foreign-ca.crt 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "$subj/CN=$SSL_USER" -keyout foreign-client.key \
      -out foreign-client.csr 2>/dev/null
    openssl x509 -req -in foreign-client.csr -CA foreign-ca.crt -CAkey foreign-ca.key -CAcreateserial \
      -days 3650 -out foreign-client.crt 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "$subj/CN=localhost" -keyout foreign-server.key \
      -out foreign-server.csr 2>/dev/null
    openssl x509 -req -in foreign-server.csr -CA foreign-ca.crt -CAkey foreign-ca.key -CAcreateserial \
      -days 3650 -extfile server.ext -out foreign-server.crt 2>/dev/null
    rm -f ./*.csr ./*.srl server.ext
    chmod 600 ./*.key
    chmod 644 ./*.crt
  )
}

port_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

start() {
  local dir=$1
  [ -e "$dir" ] && { echo "pgcluster: $dir exists" >&2; exit 1; }
  mkdir -p "$dir"/sock "$dir"/certs
  chmod 755 "$dir"
  make_certs "$dir/certs"
  # The server's own copies of its key and certificates.
  mkdir -p "$dir/server"
  cp "$dir/certs/server.key" "$dir/certs/server.crt" "$dir/certs/ca.crt" "$dir/server/"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R postgres: "$dir/sock" "$dir/server"
    chown postgres: "$dir"
  fi
  chmod 600 "$dir/server/server.key"
  runas "$PGBIN/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  cat >>"$dir/data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir/sock'
ssl = on
ssl_cert_file = '$dir/server/server.crt'
ssl_key_file = '$dir/server/server.key'
ssl_ca_file = '$dir/server/ca.crt'
max_connections = 300
fsync = off
synchronous_commit = off
full_page_writes = off
shared_buffers = 128MB
CONF
  cat >"$dir/data/pg_hba.conf" <<HBA
local   all  all                 trust
hostssl all  all  127.0.0.1/32   cert
HBA
  local port tries=0
  while :; do
    port=$(( 20000 + RANDOM % 40000 ))
    port_free "$port" || continue
    if runas "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 -o "-p $port" start >/dev/null; then
      break
    fi
    tries=$((tries + 1))
    if [ $tries -ge 5 ]; then cat "$dir/server.log" >&2; exit 1; fi
  done
  "$PGBIN/psql" -h "$dir/sock" -p "$port" -U postgres -d postgres -qAt -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE \"$SSL_USER\" LOGIN" >/dev/null
  cat >"$dir/env" <<ENV
export PGHOST='$dir/sock'
export PGPORT='$port'
export PGUSER='postgres'
export PGDATABASE='postgres'
export TERVIX_TEST_PGDIR='$dir'
export TERVIX_TEST_SSL_HOST='127.0.0.1'
export TERVIX_TEST_SSL_PORT='$port'
export TERVIX_TEST_SSL_CA='$dir/certs/ca.crt'
export TERVIX_TEST_SSL_CERT='$dir/certs/client.crt'
export TERVIX_TEST_SSL_KEY='$dir/certs/client.key'
export TERVIX_TEST_SSL_USER='$SSL_USER'
export TERVIX_TEST_SSL_FOREIGN_CA='$dir/certs/foreign-ca.crt'
export TERVIX_TEST_SSL_FOREIGN_CERT='$dir/certs/foreign-client.crt'
export TERVIX_TEST_SSL_FOREIGN_KEY='$dir/certs/foreign-client.key'
export TERVIX_TEST_SSL_FOREIGN_SERVER_CERT='$dir/certs/foreign-server.crt'
export TERVIX_TEST_SSL_FOREIGN_SERVER_KEY='$dir/certs/foreign-server.key'
ENV
  echo "pgcluster: PostgreSQL on port $port, socket $dir/sock"
}

stop() {
  local dir=$1
  if [ -d "$dir/data" ]; then
    runas "$PGBIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}

case "${1:-}" in
  start) start "$2" ;;
  stop) stop "$2" ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
