# make install PREFIX=/usr/local into a DESTDIR: the release build's four
# programs, stripped and under 3 MB each, saying the project's version;
# the manual pages, the documents and the sample data; and a terno-demo that
# runs the programs beside it on the logs under that prefix, from an empty
# directory. The release build is the one make deb packs (in BUILD/release).
source "$(dirname "$0")/lib.sh"

SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
ROOT="$E2E_DIR/root"
PREFIX="$ROOT/usr/local"

make -C "$SOURCE" install DESTDIR="$ROOT" PREFIX=/usr/local BUILD_DIR="$BUILD" \
    RELEASE_DIR="$BUILD/release" >"$E2E_DIR/make.out" 2>&1 || fail "make install: $(tail -20 "$E2E_DIR/make.out")"

expect_stripped "$PREFIX"/bin/{terno,terno-create,terno-gpx,terno-sim}
for program in terno terno-create terno-gpx terno-sim terno-demo; do
    [[ $("$PREFIX/bin/$program" --version) == "$program $VERSION" ]] ||
        fail "$program --version: $("$PREFIX/bin/$program" --version)"
done
for file in share/terno/GPSWPT.DAT share/terno/nmea/GPSmap-76S.log share/doc/terno/README.md \
    share/doc/terno/copyright share/man/man1/terno-demo.1.gz; do
    [[ -f "$PREFIX/$file" ]] || fail "make install put no $file under the prefix"
done
[[ $(zcat "$PREFIX/share/doc/terno/changelog.gz" | head -1) == "terno ($VERSION) "* ]] ||
    fail "the changelog's last entry is not $VERSION: $(zcat "$PREFIX/share/doc/terno/changelog.gz" | head -1)"
sample_library "$E2E_DIR/sample.dat"
cmp -s "$PREFIX/share/terno/GPSWPT.DAT" "$E2E_DIR/sample.dat" ||
    fail "the installed sample library is not terno-sim's"

mkdir "$WORK/empty"
expect_demo "$WORK/empty" "$PREFIX/bin/terno-demo"
[[ -z $(ls -A "$WORK/empty") ]] || fail "the demo wrote into the directory it ran from: $(ls -A "$WORK/empty")"
echo "PASS"
