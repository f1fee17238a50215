#!/bin/bash
# Installs the build into a scratch prefix and checks what a desktop needs of it: the files, a
# desktop entry that validates and opens files, software-centre metainfo that validates and
# names that entry, the file type of .futo files (by name and by content) with the program as its
# handler, and a manual page that names every command.
# usage: install_test.sh <cmake> <build folder>
set -u

cmake=$1
build=$2
for tool in desktop-file-validate appstreamcli update-mime-database update-desktop-database gio groff identify; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 \
    || { cat "$prefix/install.log"; fail "cmake --install"; }

program=$prefix/bin/kelvaro
entry=$prefix/share/applications/kelvaro.desktop
man=$prefix/share/man/man6/kelvaro.6
metainfo=$prefix/share/metainfo/io.github.kelvaro.Kelvaro.metainfo.xml
[ -x "$program" ] || fail "no bin/kelvaro"
[ -f "$prefix/share/mime/packages/kelvaro.xml" ] || fail "no mime package"
for size in 48 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kelvaro.png
    [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] \
        || fail "icon $icon is not a ${size}x${size} PNG"
done

desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Exec=kelvaro %f' "$entry" || fail "desktop entry does not open a file with %f"

# Warnings fail too; only the pedantic notes may remain.
appstreamcli validate --no-net "$metainfo" >"$prefix/metainfo.log" 2>&1 \
    && ! grep -q '^[EW]:' "$prefix/metainfo.log" \
    || { cat "$prefix/metainfo.log"; fail "the metainfo does not validate"; }
grep -qF "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $(basename "$entry")"
grep -qF "<mediatype>$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$entry")</mediatype>" "$metainfo" \
    || fail "the metainfo does not provide the desktop entry's file type"

# The lookups see this prefix and the system's base types only.
type=application/x-futoshiki-puzzle
export HOME=$prefix/home XDG_DATA_HOME=$prefix/home/share XDG_CONFIG_HOME=$prefix/home/config
export XDG_STATE_HOME=$prefix/home/state XDG_CACHE_HOME=$prefix/home/cache
export XDG_RUNTIME_DIR=$prefix/home/runtime
export XDG_DATA_DIRS=$prefix/share:/usr/share XDG_CONFIG_DIRS=$prefix/etc GIO_USE_VFS=local
export PATH=$prefix/bin:$PATH
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
update-mime-database "$prefix/share/mime" 2>"$prefix/mime.log" || fail "update-mime-database"
[ -s "$prefix/mime.log" ] && { cat "$prefix/mime.log"; fail "update-mime-database complains"; }
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database"

files=$prefix/files
mkdir -p "$files"
printf '4\n1000\n0000\n0030\n0000\n<..\n...\n..>\n...\n.v..\n....\n^...\n' \
    | "$program" --convert - "$files/puzzle.futo" || fail "kelvaro --convert into a .futo file"
cp "$files/puzzle.futo" "$files/renamed.bin"
echo "some notes" >"$files/notes.txt"
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
[ "$(content_type "$files/puzzle.futo")" = "$type" ] || fail "a .futo file is not $type"
[ "$(content_type "$files/renamed.bin")" = "$type" ] || fail "the magic ftsk does not give $type"
[ "$(content_type "$files/notes.txt")" != "$type" ] || fail "any text is taken for a puzzle"
gio mime "$type" | grep -q "^Default application for .*: kelvaro.desktop$" \
    || { gio mime "$type"; fail "kelvaro.desktop does not handle $type"; }

groff -man -ww -z "$man" 2>"$prefix/man.log" && [ ! -s "$prefix/man.log" ] \
    || { cat "$prefix/man.log"; fail "the manual page has faults"; }
page=$(groff -man -Tutf8 -P-cbou "$man" 2>/dev/null)
commands=$("$program" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p')
[ -n "$commands" ] || fail "kelvaro --help lists no commands"
for command in $commands; do
    grep -qF -- "$command" <<<"$page" || fail "the manual page leaves out $command"
done
version=$("$program" --version | sed -n '1s/^kelvaro //p')
grep -qF "Kelvaro $version" <<<"$page" || fail "the manual page is not of version $version"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
echo "installed and checked in $prefix"
