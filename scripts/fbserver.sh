#!/usr/bin/env bash
# A private Firebird 3 server for tests, without systemd and without touching the system's own
# configuration or security database.
#
#   fbserver.sh start DIR PORT   make DIR the server's root, start it on 127.0.0.1:PORT, print PORT
#   fbserver.sh stop DIR         stop the server started in DIR
#
# The SYSDBA password is CTOKKM_TEST_SERVER_PASSWORD; without it a random one is made and written
# to DIR/password (mode 0600). With CTOKKM_FBSERVER_OWNER=PID the server is also stopped as soon
# as that process is gone, so a crashed or killed test run leaves no server behind.
set -euo pipefail

FB_HOME=/usr/lib/x86_64-linux-gnu/firebird/3.0
SECURITY_SQL=/usr/share/firebird/3.0/security.sql
SERVER=/usr/sbin/firebird
ISQL=/usr/bin/isql-fb
WAIT_SECONDS=10

die() {
  echo "fbserver.sh: $*" >&2
  exit 1
}

usage() {
  echo "usage: $0 start DIR PORT | stop DIR" >&2
  exit 2
}

# True when something accepts connections on 127.0.0.1:$1.
port_answers() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# True when process $1 itself holds the listening socket on 127.0.0.1:$2 (and not some other
# server that happened to take the same port).
listens_on() {
  local pid=$1 hex inode
  hex=$(printf '0100007F:%04X' "$2")
  for inode in $(awk -v a="$hex" '$2 == a && $4 == "0A" { print $10 }' /proc/net/tcp); do
    if find "/proc/$pid/fd" -maxdepth 1 -lname "socket:\[$inode\]" 2>/dev/null | grep -q .; then
      return 0
    fi
  done
  return 1
}

alive() {
  kill -0 "$1" 2>/dev/null && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

server_pid() {
  local pid
  [ -f "$1/pid" ] || return 1
  pid=$(cat "$1/pid")
  [[ "$pid" =~ ^[0-9]+$ ]] || return 1
  # Only a firebird process of this folder: a stale pid file must not kill someone else's process.
  [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$SERVER" ] || return 1
  tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "FIREBIRD=$1" || return 1
  echo "$pid"
}

stop_server() {
  local dir=$1 pid i
  pid=$(server_pid "$dir") || { rm -f "$dir/pid"; return 0; }
  kill -TERM "$pid" 2>/dev/null || true
  # It ends within a quarter of a second, yet now and then (a few stops in a hundred, under load)
  # the signal is lost and it does not end at all; the databases of a test server may as well be
  # left as after a crash.
  for ((i = 0; i < 10; i++)); do
    alive "$pid" || break
    sleep 0.1
  done
  if alive "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -f "$dir/pid"
}

make_root() {
  local dir=$1 port=$2 item
  mkdir -p "$dir/lock" "$dir/intl"
  for item in plugins lib UDF firebird.msg plugins.conf; do
    [ -e "$FB_HOME/$item" ] || continue
    ln -sfn "$FB_HOME/$item" "$dir/$item"
  done
  # The character sets must be real files: through a symlink the engine finds no WIN1251.
  cp -fL "$FB_HOME/intl/libfbintl.so" "$FB_HOME/intl/fbintl.conf" "$dir/intl/"
  cat >"$dir/firebird.conf" <<EOF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
AuthServer = Srp
UserManager = Srp
WireCrypt = Enabled
EOF
}

# Non-ASCII passwords hash differently depending on the client's character set.
printable_ascii() {
  local LC_ALL=C
  [[ "$1" =~ ^[\ -~]+$ ]]
}

# A text as an SQL string literal.
sql_text() {
  printf "'%s'" "${1//\'/\'\'}"
}

make_security_database() {
  local dir=$1 password=$2
  rm -f "$dir/security3.fdb"
  # The password goes in on standard input, never on a command line.
  FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock "$ISQL" -q -b >"$dir/isql.log" 2>&1 <<EOF || die "security database not made: $(cat "$dir/isql.log")"
create database $(sql_text "$dir/security3.fdb") user 'SYSDBA';
input $(sql_text "$SECURITY_SQL");
commit;
create or alter user SYSDBA password $(sql_text "$password") using plugin Srp;
commit;
EOF
}

start() {
  local dir port password pid deadline
  [ $# -eq 2 ] || usage
  [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -ge 1 ] && [ "$2" -le 65535 ] || die "bad port: $2"
  port=$2
  mkdir -p "$1"
  dir=$(cd "$1" && pwd -P)
  for f in "$SERVER" "$ISQL" "$SECURITY_SQL" "$FB_HOME/intl/libfbintl.so"; do
    [ -e "$f" ] || die "$f is missing (scripts/deps.sh installs it)"
  done

  stop_server "$dir"
  port_answers "$port" && die "port $port is already in use"

  make_root "$dir" "$port"
  if [ -n "${CTOKKM_TEST_SERVER_PASSWORD:-}" ]; then
    password=$CTOKKM_TEST_SERVER_PASSWORD
    printable_ascii "$password" || die "CTOKKM_TEST_SERVER_PASSWORD must be printable ASCII"
    rm -f "$dir/password"
  else
    password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
    (umask 077 && printf '%s' "$password" >"$dir/password")
    chmod 600 "$dir/password"
  fi
  make_security_database "$dir" "$password"

  # Its own session and no inherited output: the server must not hold the caller's terminal or
  # pipes open (a test runner waits for them to close).
  # setsid may fork, so the process writes its own pid before it becomes the server.
  rm -f "$dir/pid"
  deadline=$((SECONDS + WAIT_SECONDS))
  FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock setsid bash -c 'echo $$ >"$1.new" && mv "$1.new" "$1" && exec "$2"' \
    fbserver "$dir/pid" "$SERVER" </dev/null >"$dir/firebird.out" 2>&1 &
  until [ -s "$dir/pid" ]; do
    [ "$SECONDS" -lt "$deadline" ] || die "server did not start"
    sleep 0.02
  done
  pid=$(cat "$dir/pid")
  if [ -n "${CTOKKM_FBSERVER_OWNER:-}" ]; then
    watch_owner "$dir" "$pid" "$CTOKKM_FBSERVER_OWNER"
  fi

  until listens_on "$pid" "$port"; do
    if ! alive "$pid"; then
      rm -f "$dir/pid"
      die "server ended at start: $(tail -n 20 "$dir/firebird.log" "$dir/firebird.out" 2>/dev/null)"
    fi
    # Someone else took the port meanwhile; our server would only keep retrying to bind it.
    if port_answers "$port" && ! listens_on "$pid" "$port"; then
      stop_server "$dir"
      die "port $port is already in use"
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      stop_server "$dir"
      # Firebird waits for a port some other socket holds without listening on it.
      die "server did not answer on port $port within $WAIT_SECONDS s (another socket may hold it)"
    fi
    sleep 0.05
  done
  echo "$port"
}

# A detached watcher that stops the server once the owner process has gone.
watch_owner() {
  local dir=$1 pid=$2 owner=$3
  [[ "$owner" =~ ^[0-9]+$ ]] || die "bad owner pid: $owner"
  setsid bash -c '
    trap "" INT HUP TERM
    while kill -0 "$1" 2>/dev/null && kill -0 "$2" 2>/dev/null; do sleep 0.5; done
    if kill -0 "$2" 2>/dev/null; then bash "$3" stop "$4"; fi
  ' watcher "$owner" "$pid" "$(realpath "$0")" "$dir" </dev/null >/dev/null 2>&1 &
}

stop() {
  [ $# -eq 1 ] || usage
  [ -d "$1" ] || return 0
  stop_server "$(cd "$1" && pwd -P)"
}

case "${1:-}" in
  start) shift; start "$@" ;;
  stop) shift; stop "$@" ;;
  *) usage ;;
esac
