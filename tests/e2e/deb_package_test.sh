# The Debian package as a navigator takes it: make deb writes
# BUILD/terno_VERSION_ARCH.deb, stripped, in which lintian finds no error,
# whose dependencies are its binaries' libraries with libcups2 only
# recommended; apt-get installs it; the installed programs, the installed
# demo and every example of the installed README and manual pages run from
# an empty directory; apt-get purge takes every file of it away. As root
# only, and never over a terno already on the machine (a package, or a
# make install under /usr), which is left as it is. Whatever happens, the
# package goes with the test.
source "$(dirname "$0")/lib.sh"

SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
PROGRAMS=(terno terno-create terno-gpx terno-sim terno-demo)

[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
command -v apt-get >/dev/null || skip "no apt-get on this machine"
if [[ $(dpkg-query -W -f='${Status}' terno 2>/dev/null || true) == *" installed" ]]; then
    skip "the package terno is installed already; it is left as it is"
fi
for program in "${PROGRAMS[@]}"; do
    [[ ! -e /usr/bin/$program ]] || skip "/usr/bin/$program is there already (make install?); it is left as it is"
done

apt() { apt-get -y -qq -o DPkg::Lock::Timeout=300 "$@" >>"$E2E_DIR/apt.out" 2>&1; }
installing=0
leave() {
    if ((installing)) && dpkg-query -W terno >/dev/null 2>&1; then
        apt purge terno || dpkg --purge terno >/dev/null 2>&1 || true
    fi
    e2e_cleanup
}
trap leave EXIT

make -C "$SOURCE" deb BUILD_DIR="$BUILD" RELEASE_DIR="$BUILD/release" >"$E2E_DIR/make.out" 2>&1 ||
    fail "make deb: $(tail -20 "$E2E_DIR/make.out")"
DEB="$BUILD/terno_${VERSION}_$(dpkg --print-architecture).deb"
[[ -f $DEB ]] || fail "make deb made no $DEB: $(ls "$BUILD"/*.deb 2>&1)"

lintian --fail-on error "$DEB" >"$E2E_DIR/lintian.out" 2>&1 || fail "lintian: $(cat "$E2E_DIR/lintian.out")"

# The package that holds libcups here (libcups2; libcups2t64 on newer
# releases), which the package recommends and does not depend on.
cups_package=$(dpkg-query -S 'libcups.so.2' 2>/dev/null | sed -n '1s/:.*//p')
[[ -n $cups_package ]] || fail "no package holds libcups.so.2 on this machine"
# FIELD WORD...: the control field names each WORD (a package) or, with !,
# does not.
while read -r field words; do
    value=$(dpkg-deb -f "$DEB" "$field")
    for word in $words; do
        if [[ $word == !* ]]; then
            [[ " $value " != *[\ ,]"${word#!}"[\ ,]* ]] || fail "$field names ${word#!}: $value"
        else
            [[ " $value " == *[\ ,]"$word"[\ ,]* ]] || fail "$field does not name $word: $value"
        fi
    done
done <<FIELDS
Depends libc6 libstdc++6 libncursesw6 libtinfo6 libpugixml1v5 !$cups_package
Recommends $cups_package
Suggests gpsd gpsbabel
FIELDS
[[ $(dpkg-deb -f "$DEB" Version) == "$VERSION" ]] || fail "the package's version is not $VERSION"

dpkg-deb -x "$DEB" "$E2E_DIR/contents"
expect_stripped "$E2E_DIR/contents/usr/bin"/{terno,terno-create,terno-gpx,terno-sim}

installing=1
(cd "$(dirname "$DEB")" && apt install "./$(basename "$DEB")") || fail "apt-get install: $(cat "$E2E_DIR/apt.out")"
dpkg -L terno >"$E2E_DIR/listed"
for program in "${PROGRAMS[@]}"; do
    [[ $(command -v "$program") == /usr/bin/$program ]] || fail "$program is not /usr/bin/$program"
done

mkdir "$WORK/empty"
cd "$WORK/empty"
[[ $(terno --version) == "terno $VERSION" ]] || fail "terno --version: $(terno --version)"
terno-gpx --help >"$E2E_DIR/gpx-help" || fail "terno-gpx --help failed"
grep -q "usage: terno-gpx export" "$E2E_DIR/gpx-help" || fail "terno-gpx --help: $(cat "$E2E_DIR/gpx-help")"
expect_demo "$WORK/empty" terno-demo
[[ -z $(ls -A "$WORK/empty") ]] || fail "the demo wrote into the directory it ran from: $(ls -A "$WORK/empty")"
cd "$E2E_DIR"
tm kill-server

bash "$(dirname "$0")/doc_examples_test.sh" /usr/bin installed >"$E2E_DIR/examples.out" 2>&1 ||
    fail "the installed pages' examples: $(cat "$E2E_DIR/examples.out")"

apt purge terno || fail "apt-get purge: $(cat "$E2E_DIR/apt.out")"
installing=0
while IFS= read -r path; do
    [[ -d $path || ! -e $path ]] || fail "$path is left after the purge"
done <"$E2E_DIR/listed"
for directory in /usr/share/terno /usr/share/doc/terno; do
    [[ ! -e $directory ]] || fail "$directory is left after the purge"
done
grep -qx /usr/bin/terno "$E2E_DIR/listed" || fail "dpkg -L terno did not list /usr/bin/terno"
echo "PASS: $(grep -c . "$E2E_DIR/listed") paths installed and removed; installed pages: $(tail -1 "$E2E_DIR/examples.out")"
