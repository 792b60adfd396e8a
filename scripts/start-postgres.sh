#!/usr/bin/env bash
# Starts the local PostgreSQL 15 server (Debian's cluster 15/main) on
# loopback, makes sure the test role and database exist, and prints the
# connection text the tests read from DARVELO_PG_TEST.
set -euo pipefail
# Only the connection text goes to standard output: the server tools chatter
# ("Removed stale pid file.") and callers capture this script's output.
exec 3>&1 1>&2
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
as_postgres() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else sudo -u postgres "$@"; fi; }

cluster() { pg_lsclusters -h 2>/dev/null | awk '$1 == "15" && $2 == "main"'; }
[ -n "$(cluster)" ] || as_root pg_createcluster 15 main >/dev/null
# The server outlives this script, so it must not inherit the caller's
# descriptors: a caller that reads our output through a pipe, as
# $(start-postgres.sh) does, would otherwise wait for the server to end.
start_server() {
  local log fd
  log=$(mktemp)
  if ! (
    for fd in /proc/$BASHPID/fd/*; do
      fd=${fd##*/}
      [ "$fd" -gt 2 ] && eval "exec $fd>&-"
    done
    as_root pg_ctlcluster 15 main start
  ) </dev/null >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
case "$(cluster | awk '{print $4}')" in
  online*) ;;
  *) start_server ;;
esac
port=$(cluster | awk '{print $3}')
psql_admin() { as_postgres psql -p "$port" -qtAX "$@"; }
[ "$(psql_admin -c "SELECT 1 FROM pg_roles WHERE rolname = 'darvelo'")" = 1 ] ||
  psql_admin -c "CREATE ROLE darvelo LOGIN PASSWORD 'darvelo' CREATEDB" >/dev/null
[ "$(psql_admin -c "SELECT 1 FROM pg_database WHERE datname = 'darvelo_test'")" = 1 ] ||
  as_postgres createdb -p "$port" -O darvelo darvelo_test
echo "postgresql://darvelo:darvelo@127.0.0.1:$port/darvelo_test" >&3
