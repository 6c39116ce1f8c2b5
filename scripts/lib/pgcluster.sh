#!/usr/bin/env bash
# A local PostgreSQL 15 cluster with SSL and its own CA, set up as the update
# database's cluster is: TLS 1.2 at least, the pg_hba.conf of schema/update
# (the private socket trusted, over TCP only SSL with a client certificate).
#
#   pgcluster.sh start DIR        a throwaway cluster for the tests in DIR (must
#                                 not exist) on a random free port, with a
#                                 second, foreign CA; writes DIR/env with the
#                                 connection settings
#   pgcluster.sh stop DIR         stops it and removes DIR
#   pgcluster.sh up DIR [PORT]    the run script's lasting cluster: created in
#                                 DIR when missing (on PORT, else the first free
#                                 port from 55432), moved to PORT when one is
#                                 given, started when not running; prints
#                                 "started" when this call started the server
#   pgcluster.sh down DIR         stops the server of DIR and keeps its data
#   pgcluster.sh port DIR         prints the cluster's port
#   pgcluster.sh pair DIR         a throwaway primary (DIR/a) with a streaming hot
#                                 standby (DIR/b) made by pg_basebackup -R, both on
#                                 random ports, one CA; writes DIR/env
#   pgcluster.sh crash DIR NODE   stops node a or b at once (-m immediate)
#   pgcluster.sh promote DIR NODE makes the standby NODE a primary
#   pgcluster.sh rejoin DIR NODE FROM  NODE anew as a standby of the primary FROM
#   pgcluster.sh catchup DIR FROM TO   waits until standby TO has replayed all
#                                 that primary FROM has written
#   pgcluster.sh unpair DIR       stops both nodes and removes DIR
#
# DIR/env (both kinds) sets PGHOST, PGPORT and PGUSER for the private socket.
# Runs the server as the unprivileged user "postgres" when started as root;
# DIR must then be reachable by that user, the checkout need not be (the
# configuration is read as the calling user and handed over).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
PGBIN=${PGBIN:-/usr/lib/postgresql/15/bin}
SSL_USER=${TERVIX_SSL_USER:-su_tervixpro_updater}

# runas COMMAND...: as the server's user, from / (the calling folder may be
# closed to that user).
runas() {
  if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

# make_certs DIR SUBJECT CA-NAME [foreign]: CA, server and client certificates (the
# client's common name is the role it logs in as); with "foreign" also an
# unrelated CA with a server and a client certificate of its own.
make_certs() {
  local d=$1 subj=$2 ca_name=$3 foreign=${4:-}
  mkdir -p "$d"
  (
    cd "$d"
    umask 077
    openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "$subj/CN=$ca_name" \
      -keyout ca.key -out ca.crt 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "$subj/CN=localhost" -keyout server.key -out server.csr 2>/dev/null
    printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' > server.ext
    openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 3650 \
      -extfile server.ext -out server.crt 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "$subj/CN=$SSL_USER" -keyout client.key -out client.csr 2>/dev/null
    openssl x509 -req -in client.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 3650 -out client.crt 2>/dev/null
    if [ -n "$foreign" ]; then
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
    fi
    rm -f ./*.csr ./*.srl server.ext
    chmod 600 ./*.key
    chmod 644 ./*.crt
  )
}

port_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# create DIR PORT SUBJECT CA-NAME [foreign]: a new cluster in DIR, not started.
create() {
  local dir=$1 port=$2 subj=$3 ca_name=$4 foreign=${5:-}
  mkdir -p "$dir"/sock "$dir"/server
  chmod 755 "$dir"
  if ! runas test -x "$dir"; then
    echo "pgcluster: the server's user postgres cannot reach $dir" >&2
    exit 1
  fi
  make_certs "$dir/certs" "$subj" "$ca_name" "$foreign"
  # The server's own copies of its key and certificates.
  cp "$dir/certs/server.key" "$dir/certs/server.crt" "$dir/certs/ca.crt" "$dir/server/"
  if [ "$(id -u)" -eq 0 ]; then
    chown -R postgres: "$dir/sock" "$dir/server"
    chown postgres: "$dir"
  fi
  chmod 700 "$dir/sock"
  chmod 600 "$dir/server/server.key"
  runas "$PGBIN/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --no-locale ${INITDB_NOSYNC:+--no-sync} \
    >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
  runas tee -a "$dir/data/postgresql.conf" >/dev/null <<CONF
port = $port
listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir/sock'
unix_socket_permissions = 0700
ssl = on
ssl_cert_file = '$dir/server/server.crt'
ssl_key_file = '$dir/server/server.key'
ssl_ca_file = '$dir/server/ca.crt'
ssl_min_protocol_version = 'TLSv1.2'
CONF
  runas tee "$dir/data/pg_hba.conf" >/dev/null <"$ROOT/schema/update/pg_hba.conf"
  echo "$port" >"$dir/port"
  write_env "$dir" "$port"
}

write_env() {
  cat >"$1/env" <<ENV
export PGHOST='$1/sock'
export PGPORT='$2'
export PGUSER='postgres'
ENV
}

server_running() {
  runas "$PGBIN/pg_ctl" -D "$1/data" status >/dev/null 2>&1
}

start_server() {
  runas "$PGBIN/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 60 start >/dev/null
}

start() {
  local dir=$1
  [ -e "$dir" ] && { echo "pgcluster: $dir exists" >&2; exit 1; }
  local port tries=0
  while :; do
    port=$(( 20000 + RANDOM % 40000 ))
    port_free "$port" || continue
    if [ ! -d "$dir/data" ]; then
      create "$dir" "$port" "/O=Tervix test" "Tervix Test CA" foreign
      # Speed over durability: the cluster is thrown away.
      runas tee -a "$dir/data/postgresql.conf" >/dev/null <<CONF
max_connections = 300
fsync = off
synchronous_commit = off
full_page_writes = off
shared_buffers = 128MB
CONF
    else
      move_port "$dir" "$port"
    fi
    if start_server "$dir"; then break; fi
    tries=$((tries + 1))
    if [ $tries -ge 5 ]; then cat "$dir/server.log" >&2; exit 1; fi
  done
  "$PGBIN/psql" -X -h "$dir/sock" -p "$port" -U postgres -d postgres -qAt -v ON_ERROR_STOP=1 \
    -c "CREATE ROLE \"$SSL_USER\" LOGIN" >/dev/null
  cat >>"$dir/env" <<ENV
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

move_port() {
  local dir=$1 port=$2
  runas sed -i "s/^port = .*/port = $port/" "$dir/data/postgresql.conf"
  echo "$port" >"$dir/port"
  write_env "$dir" "$port"
}

up() {
  local dir=$1 port=${2:-}
  if [ ! -f "$dir/data/PG_VERSION" ]; then
    rm -rf "$dir"
    if [ -z "$port" ]; then
      port=55432
      while ! port_free "$port"; do port=$((port + 1)); done
    fi
    create "$dir" "$port" "/O=Tervix demo" "Tervix Demo CA"
  elif [ -n "$port" ] && [ "$port" != "$(cat "$dir/port")" ]; then
    server_running "$dir" && { echo "pgcluster: $dir runs on port $(cat "$dir/port")" >&2; exit 1; }
    move_port "$dir" "$port"
  fi
  [ -f "$dir/env" ] || write_env "$dir" "$(cat "$dir/port")"
  if ! server_running "$dir"; then
    start_server "$dir" || { tail -n 20 "$dir/server.log" >&2; exit 1; }
    echo started
  fi
}

down() {
  runas "$PGBIN/pg_ctl" -D "$1/data" -m fast -w stop >/dev/null 2>&1 || true
}

free_port() {
  local port
  while :; do
    port=$(( 20000 + RANDOM % 40000 ))
    port_free "$port" && break
  done
  echo "$port"
}

sql() {
  "$PGBIN/psql" -X -h "$1/sock" -p "$(cat "$1/port")" -U postgres -d postgres -qAt -v ON_ERROR_STOP=1 -c "$2"
}

# clone SRC DST: DST as a streaming standby of the running primary SRC, started.
clone() {
  local src=$1 dst=$2 port
  port=$(free_port)
  mkdir -p "$dst/sock"
  chmod 755 "$dst"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$dst" "$dst/sock"
  chmod 700 "$dst/sock"
  runas "$PGBIN/pg_basebackup" -h "$src/sock" -p "$(cat "$src/port")" -U postgres -D "$dst/data" -R -X stream --no-sync \
    -c fast >"$dst/basebackup.log" 2>&1 || { cat "$dst/basebackup.log" >&2; exit 1; }
  runas sed -i -e "s/^port = .*/port = $port/" \
    -e "s|^unix_socket_directories = .*|unix_socket_directories = '$dst/sock'|" "$dst/data/postgresql.conf"
  echo "$port" >"$dst/port"
  write_env "$dst" "$port"
  start_server "$dst" || { tail -n 20 "$dst/server.log" >&2; exit 1; }
}

pair() {
  local dir=$1
  [ -e "$dir" ] && { echo "pgcluster: $dir exists" >&2; exit 1; }
  mkdir -p "$dir"
  chmod 755 "$dir"
  INITDB_NOSYNC=1 create "$dir/a" "$(free_port)" "/O=Tervix test" "Tervix Pair CA"
  runas tee -a "$dir/a/data/postgresql.conf" >/dev/null <<CONF
fsync = off
full_page_writes = off
wal_keep_size = 256MB
CONF
  runas tee -a "$dir/a/data/pg_hba.conf" >/dev/null <<HBA
local    replication   all            trust
HBA
  start_server "$dir/a" || { tail -n 20 "$dir/a/server.log" >&2; exit 1; }
  sql "$dir/a" "CREATE ROLE \"$SSL_USER\" LOGIN" >/dev/null
  clone "$dir/a" "$dir/b"
  cat >"$dir/env" <<ENV
export TERVIX_TEST_PAIR_A_PORT='$(cat "$dir/a/port")'
export TERVIX_TEST_PAIR_B_PORT='$(cat "$dir/b/port")'
export TERVIX_TEST_SSL_CA='$dir/a/certs/ca.crt'
export TERVIX_TEST_SSL_CERT='$dir/a/certs/client.crt'
export TERVIX_TEST_SSL_KEY='$dir/a/certs/client.key'
ENV
}

rejoin() {
  local dir=$1 node=$2 from=$3
  runas "$PGBIN/pg_ctl" -D "$dir/$node/data" -m immediate -w stop >/dev/null 2>&1 || true
  # Set aside, not removed: unpair removes it with the rest.
  mv "$dir/$node/data" "$dir/$node/data.$(date +%s%N)" 2>/dev/null || true
  rm -rf "$dir/$node/sock"
  clone "$dir/$from" "$dir/$node"
  catchup "$dir/$from" "$dir/$node"
}

catchup() {
  local lsn tries=0
  lsn=$(sql "$1" "SELECT pg_current_wal_lsn()")
  until [ "$(sql "$2" "SELECT coalesce(pg_last_wal_replay_lsn() >= '$lsn', false)")" = t ]; do
    tries=$((tries + 1))
    [ $tries -ge 300 ] && { echo "pgcluster: $2 does not catch up" >&2; exit 1; }
    sleep 0.1
  done
}

# Absolute from here on: the server's settings name the folder and the
# server's user starts from /.
[ -n "${2:-}" ] && set -- "$1" "$(realpath -m -- "$2")" "${@:3}"

case "${1:-}" in
  start) start "$2" ;;
  pair) pair "$2" ;;
  crash) runas "$PGBIN/pg_ctl" -D "$2/$3/data" -m immediate -w stop >/dev/null ;;
  promote) runas "$PGBIN/pg_ctl" -D "$2/$3/data" -w -t 60 promote >/dev/null ;;
  rejoin) rejoin "$2" "$3" "$4" ;;
  catchup) catchup "$2/$3" "$2/$4" ;;
  unpair) for n in a b; do stop "$2/$n"; done; rm -rf "$2" ;;
  stop) stop "$2" ;;
  up) up "$2" "${3:-}" ;;
  down) down "$2" ;;
  port) cat "$2/port" ;;
  *) sed -n '5,22p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
esac
