# The four programs' command lines, without a terminal: --help on stdout and
# --version as "PROGRAM VERSION", both with status 0; anything else one line
# on stderr that points to --help, and status 2. Then what an installation
# puts where.
source "$(dirname "$0")/lib.sh"

SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
VERSION=$(sed -n 's/^project(terno VERSION \([^ )]*\).*/\1/p' "$SOURCE/CMakeLists.txt")
[[ -n "$VERSION" ]] || fail "CMakeLists.txt gives the project no version"

# run PROGRAM ARGUMENT...: sets status, out and err.
run() {
    status=0
    "$@" >"$E2E_DIR/out" 2>"$E2E_DIR/err" </dev/null || status=$?
    out=$(cat "$E2E_DIR/out")
    err=$(cat "$E2E_DIR/err")
}

GPX="$BUILD/terno-gpx"
for program in "$TERNO" "$CREATE" "$GPX" "$SIM"; do
    name=$(basename "$program")
    while IFS='|' read -r argument expected_status stream; do
        run "$program" "$argument"
        what="$name $argument"
        [[ $status -eq $expected_status ]] || fail "$what: status $status, expected $expected_status"
        if [[ $stream == out ]]; then
            [[ -n "$out" && -z "$err" ]] || fail "$what: stdout \"$out\", stderr \"$err\""
        else
            [[ -z "$out" ]] || fail "$what: wrote to stdout: $out"
            [[ $(wc -l <"$E2E_DIR/err") -eq 1 ]] || fail "$what: not one line on stderr: $err"
            [[ "$err" == "$name: "*"Try '$name --help'." ]] || fail "$what: \"$err\""
        fi
        echo "$what: status $status"
    done <<'TABLE'
--help|0|out
--version|0|out
--bogus|2|err
-x|2|err
stray|2|err
TABLE
    run "$program" --version
    [[ "$out" == "$name $VERSION" ]] || fail "$name --version says \"$out\", not \"$name $VERSION\""
done

# What each --help names: usage, the variables and defaults, the files.
run "$TERNO" --help
for word in "usage: terno" TERNO_COM1 /dev/ttyS0 TERNO_COM2 /dev/ttyS1 TERNO_LPT1 /dev/lp0 \
    TERNO_LPT2 /dev/lp1 TERNO_MODEM_LINES TERNO_UPLOAD GPSWPT.DAT GPTST.DAT TERNO.DAT; do
    [[ "$out" == *"$word"* ]] || fail "terno --help does not name $word"
done
run "$CREATE" --help
for word in "usage: terno-create" GPSBAK.DAT GPTST.DAT TERNO_COM1; do
    [[ "$out" == *"$word"* ]] || fail "terno-create --help does not name $word"
done
run "$GPX" --help
for word in "usage: terno-gpx export" "terno-gpx import" --replace -o GPSWPT.DAT; do
    [[ "$out" == *"$word"* ]] || fail "terno-gpx --help does not name $word"
done
run "$SIM" --help
for word in "usage: terno-sim" --version GPSWPT.DAT TERNO_COM1; do
    [[ "$out" == *"$word"* ]] || fail "terno-sim --help does not name $word"
done

# An installation under /usr: the programs, the manual pages (compressed)
# and the README.
ROOT="$E2E_DIR/root"
DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >/dev/null
for file in bin/terno bin/terno-create bin/terno-gpx bin/terno-sim bin/terno-demo \
    share/doc/terno/README.md; do
    [[ -f "$ROOT/usr/$file" ]] || fail "the installation has no /usr/$file"
done
for page in terno terno-create terno-gpx terno-sim terno-demo; do
    cmp -s <(zcat "$ROOT/usr/share/man/man1/$page.1.gz") "$SOURCE/man/$page.1" ||
        fail "the installation's /usr/share/man/man1/$page.1.gz is not man/$page.1"
done
cmp -s "$ROOT/usr/share/doc/terno/README.md" "$SOURCE/README.md" ||
    fail "the installed README is not the README"
echo "PASS"
