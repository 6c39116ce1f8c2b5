# shellcheck shell=bash
# The installer's settings that scripts/run.sh starts it with. Sourced.
#
# tervix_run_settings FILE PORT DB USER [moved]
#   writes FILE when it is missing: the update database over SSL with the
#   client certificate, paths relative to FILE's folder (var/). An existing
#   FILE is left as it is (edits stay), except that with "moved" (the cluster
#   was moved to another port) its Port line follows the cluster.
tervix_run_settings() {
  local file=$1 port=$2 db=$3 user=$4 moved=${5:-}
  if [ ! -f "$file" ]; then
    cat >"$file" <<INI
[frissites]
Szerver1=127.0.0.1
Szerver2=
Port=$port
Adatbazis=$db
Felhasznalo=$user
Tanusitvany=pg/certs/client.crt
Kulcs=pg/certs/client.key
CA=pg/certs/ca.crt
AlairoKulcs=keys/ed25519-public.pem
Nyomdakod=0
INI
  elif [ -n "$moved" ]; then
    sed -i "s/^Port=.*/Port=$port/" "$file"
  fi
}
