# scripts/install-deps on machines made up of stand-in dpkg-query, apt-cache,
# apt-get and id: it asks for the runtimes of the clang the machine has, not
# of a fixed version, says in one line what it installs, and is quiet when
# nothing is missing. Then --print on this machine.
source "$(dirname "$0")/lib.sh"

SCRIPT="$(cd "$(dirname "$0")/../.." && pwd)/scripts/install-deps"
FAKE="$E2E_DIR/machine"
BIN="$E2E_DIR/bin"
mkdir -p "$FAKE" "$BIN"
BASE="cmake ninja-build g++ libncurses-dev libgtest-dev libbenchmark-dev libpugixml-dev libcups2-dev"
BASE+=" gpsd gpsd-clients gpsbabel cups-daemon cups-client cups-filters tmux python3 python3-nmea2 libxml2-utils"
BASE+=" dpkg-dev file lintian"

# $FAKE/installed: "PACKAGE DEPENDS" lines; $FAKE/known: what apt's lists
# hold once fetched ("PACKAGE DEPENDS"); $FAKE/fetched: they are.
cat >"$BIN/dpkg-query" <<'STUB'
#!/bin/sh
line=$(grep "^$3 " "$FAKE/installed") || exit 1
case $2 in
    *Status*) printf 'install ok installed' ;;
    *) printf '%s' "${line#* }" ;;
esac
STUB
cat >"$BIN/apt-cache" <<'STUB'
#!/bin/sh
[ -e "$FAKE/fetched" ] || exit 100
line=$(grep "^$2 " "$FAKE/known") || exit 100
[ "$1" = depends ] && printf '%s\n  Depends: %s\n' "$2" "${line#* }"
exit 0
STUB
cat >"$BIN/apt-get" <<'STUB'
#!/bin/sh
[ "$1" = update ] && touch "$FAKE/fetched"
echo "apt-get $*" >>"$FAKE/log"
STUB
printf '#!/bin/sh\necho "$FAKE_UID"\n' >"$BIN/id"
chmod +x "$BIN"/*

# machine INSTALLED KNOWN [fetched]: a fresh stand-in machine.
machine() {
    rm -f "$FAKE"/*
    printf '%b' "$1" >"$FAKE/installed"
    printf '%b' "$2" >"$FAKE/known"
    [[ -z "${3:-}" ]] || touch "$FAKE/fetched"
}
# deps USER ARGUMENT...: sets status, out (stdout and stderr).
deps() {
    status=0
    out=$(FAKE="$FAKE" FAKE_UID=$1 PATH="$BIN:$PATH" bash "$SCRIPT" "${@:2}" 2>&1) || status=$?
}
all_of() { local p; for p in $1; do printf '%s -\n' "$p"; done; }

UBUNTU="clang clang-18\nclang-18 -\nlibclang-rt-18-dev -\n"
OLD="clang clang-11\nclang-11 -\n"

# Everything there, on a release whose clang is 18: nothing said, nothing done.
machine "$(all_of "$BASE")\n$UBUNTU" "$UBUNTU" fetched
deps 1000
[[ $status -eq 0 && -z "$out" ]] || fail "all installed: status $status, said \"$out\""
deps 1000 --print
[[ "$out" == "$BASE clang libclang-rt-18-dev" ]] || fail "--print with clang 18: \"$out\""

# A clean machine whose lists were never fetched, as root: the runtimes are
# known only after the update, and the one line names them.
machine "" "$UBUNTU"
deps 0
[[ $status -eq 0 ]] || fail "clean machine as root: status $status: $out"
[[ "$out" == "install-deps: installing $BASE clang libclang-rt-18-dev" ]] ||
    fail "clean machine as root said \"$out\""
[[ "$(cat "$FAKE/log")" == $'apt-get update -qq\napt-get install -y -qq --no-install-recommends '"$BASE clang libclang-rt-18-dev" ]] ||
    fail "clean machine as root ran: $(cat "$FAKE/log")"

# Not root: one line with what is missing and how to install it; nothing run.
machine "$(all_of "$BASE")" "$UBUNTU" fetched
deps 1000
[[ $status -eq 1 && "$out" == "install-deps: missing packages: clang libclang-rt-18-dev; run: sudo $SCRIPT" ]] ||
    fail "not root: status $status, said \"$out\""
[[ ! -e "$FAKE/log" ]] || fail "not root, it ran apt-get"

# A release whose clang carries its own runtimes: no runtime package.
machine "$(all_of "$BASE")\n$OLD" "$OLD" fetched
deps 1000 --print
[[ "$out" == "$BASE clang " ]] || fail "--print with clang 11: \"$out\""

# This machine: the runtimes of its own clang, when it has one.
needed=$(bash "$SCRIPT" --print)
if command -v clang >/dev/null; then
    major=$(clang -dumpversion | cut -d. -f1)
    [[ " $needed " == *" libclang-rt-$major-dev "* ]] || fail "--print here, clang $major: $needed"
fi
echo "PASS"
