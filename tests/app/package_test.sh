#!/bin/bash
# Builds the Debian package from a copy of the source tree as the README says, checks what it
# holds and that lintian finds nothing to say of it, not even information; run as root, installs
# it with apt-get, runs the installed program, and removes it again.
# usage: package_test.sh <source folder>
set -u

source=$1
for tool in dpkg-buildpackage dpkg-deb dpkg-parsechangelog dh lintian; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

work=$(mktemp -d)
installed=no
cleanup() {
    if [ "$installed" = yes ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y kelvaro >/dev/null 2>&1
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The build writes into its tree (obj-*, debian/kelvaro, the .deb beside it): a copy keeps the
# source tree as it is. Build folders and the repository itself are not source.
mkdir "$work/kelvaro"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/kelvaro" -xf - \
    || fail "copying the source tree"

version=$(dpkg-parsechangelog -l "$work/kelvaro/debian/changelog" -S Version)
program_version=$(sed -n 's/^project(kelvaro VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")
[ "$version" = "$program_version" ] \
    || fail "the package is version $version, the program $program_version"
deb=$work/kelvaro_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb

# Exactly as the README says, its checks included.
(cd "$work/kelvaro" && env -u DEB_BUILD_OPTIONS dpkg-buildpackage -b -us -uc) \
    >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage"; }
grep -qF -- '--generate 6 hard --seed 3' "$work/build.log" || fail "the package build ran no check"
[ -f "$deb" ] || { ls "$work"; fail "no $(basename "$deb")"; }

# Every file the package holds, and nothing else: no tests, benchmarks or headers slip in.
expected="./usr/games/kelvaro
./usr/share/applications/kelvaro.desktop
./usr/share/doc/kelvaro/changelog.gz
./usr/share/doc/kelvaro/copyright
./usr/share/icons/hicolor/128x128/apps/kelvaro.png
./usr/share/icons/hicolor/256x256/apps/kelvaro.png
./usr/share/icons/hicolor/48x48/apps/kelvaro.png
./usr/share/man/man6/kelvaro.6.gz
./usr/share/metainfo/io.github.kelvaro.Kelvaro.metainfo.xml
./usr/share/mime/packages/kelvaro.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] || { diff <(echo "$expected") <(echo "$files"); fail "the package's files"; }
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/kelvaro/copyright \
    | grep -q '^License: GPL-3+$' || fail "the copyright file does not name GPL-3+"

lintian --info "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
grep -q '^[EWI]:' "$work/lintian.log" && fail "lintian reports something"

if [ "$(id -u)" -ne 0 ]; then
    echo "built and checked $(basename "$deb"); installing it needs root"
    exit 0
fi
command -v apt-get >/dev/null || { echo "missing apt-get"; exit 77; }
# Someone's own installation stays untouched.
if dpkg-query -W -f='${Status}' kelvaro 2>/dev/null | grep -q 'ok installed'; then
    echo "kelvaro is installed already: the package is not installed over it"
    exit 77
fi

DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "apt-get install"; }
installed=yes

# As the desktop entry's Exec finds it: on Debian's PATH, which holds /usr/games.
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/games
[ "$(command -v kelvaro)" = /usr/games/kelvaro ] || fail "kelvaro is not /usr/games/kelvaro"
home=$work/home
source "$(dirname "$0")/test_session.sh"
kelvaro_test_home "$home"
kelvaro --version >"$work/version.txt" || fail "kelvaro --version"
head -n 1 "$work/version.txt" | grep -qx "kelvaro $version" \
    || { cat "$work/version.txt"; fail "the installed program is not version $version"; }
grep -q 'GPL-3.0-or-later' "$work/version.txt" || fail "kelvaro --version names no licence"
kelvaro --generate 5 easy --seed 7 >"$work/puzzle.txt" || fail "kelvaro --generate"
head -n 1 "$work/puzzle.txt" | grep -q '5x5 easy #7' || { cat "$work/puzzle.txt"; fail "no 5x5 easy #7"; }
kelvaro --rate - <"$work/puzzle.txt" | grep -qx 'level: easy' \
    || fail "the generated puzzle does not rate easy"

DEBIAN_FRONTEND=noninteractive apt-get purge -y kelvaro >"$work/remove.log" 2>&1 \
    || { cat "$work/remove.log"; fail "apt-get purge"; }
installed=no
dpkg-query -W -f='${Status}' kelvaro 2>/dev/null | grep -q 'ok installed' \
    && fail "kelvaro is still installed"
for file in $expected; do
    [ ! -e "/${file#./}" ] || fail "/${file#./} is left behind"
done
echo "built, checked, installed, run and removed $(basename "$deb")"
