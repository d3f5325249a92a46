#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop expects
# of it, then builds the Debian package and checks it as Debian would: lintian
# without errors or warnings, hardened and stripped programs, compressed
# manual pages that man can show, the copyright file with the licence of the
# source tree, a changelog, and dependencies that apt can resolve here.
# Usage: check_package.sh <build folder> <source folder>
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

stage="$work/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
# Each desktop program: its desktop entry, AppStream component and icons.
ids=(app.tikora.Tikora app.tikora.Allenamento)
for id in "${ids[@]}"; do
  desktop="$stage/share/applications/$id.desktop"
  metainfo="$stage/share/metainfo/$id.metainfo.xml"
  # No hints either: every category has its main category beside it.
  hints=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry: $hints"
  [ -z "$hints" ] || fail "desktop entry $id: $hints"
  # appstreamcli notes that the id has a capital letter. The id is the desktop
  # entry's reverse-DNS name, whose last part is written like the program's
  # name (as in org.gnome.TextEditor); that note is the only one accepted.
  appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli rejects the metadata of $id"; }
  if grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v "^P: $id:[0-9]*: cid-contains-uppercase-letter "; then
    fail "appstreamcli notes on $id"
  fi
  for size in 16 32 48; do
    file "$stage/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
      fail "no ${size}x${size} icon for $id"
  done
  grep -q "<svg" "$stage/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon for $id"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ "$icon" = "$id" ] || fail "the desktop entry $id shows the icon $icon"
done
# Both languages: the desktop entries' names and comments and the AppStream
# summaries in English, and in Italian beside them.
for id in "${ids[@]}"; do
  for key in 'Comment' 'Comment\[it\]' 'GenericName' 'GenericName\[it\]'; do
    grep -q "^$key=" "$stage/share/applications/$id.desktop" || fail "the desktop entry $id has no ${key//\\/}"
  done
  grep -q '<summary xml:lang="it">' "$stage/share/metainfo/$id.metainfo.xml" &&
    grep -q '<p xml:lang="it">' "$stage/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metadata of $id has no Italian summary or description"
done
grep -qx 'Name\[it\]=Tikora Allenamento' "$stage/share/applications/app.tikora.Allenamento.desktop" ||
  fail "the practice program has no Italian name"
[ "$(sed -n 's/^Exec=//p' "$stage/share/applications/app.tikora.Allenamento.desktop")" = tikora-allenamento ] ||
  fail "the practice program's launcher does not start tikora-allenamento"
id=app.tikora.Tikora
desktop="$stage/share/applications/$id.desktop"
[ -x "$stage/bin/tikora" ] && [ -x "$stage/bin/tikora-gen" ] && [ -x "$stage/bin/tikora-verifica" ] &&
  [ -x "$stage/bin/tikora-allenamento" ] ||
  fail "programs not installed"
# Each help is read whole: a reader that stops at the first match would close
# the pipe, which the programs rightly report as a failure.
help=$("$stage/bin/tikora-gen" --help) && grep -q -- "--text" <<<"$help" || fail "tikora-gen does not run"
help=$("$stage/bin/tikora-verifica" --help) && grep -q -- "--json" <<<"$help" ||
  fail "tikora-verifica does not run"
# The encoders and the voice are opened only when an export needs them: the
# installed program still finds both.
(cd "$work" && "$stage/bin/tikora-gen" --seed 1 --groups 2 --speak 1 --out staged.mp3 >/dev/null) &&
  [ -s "$work/staged.mp3" ] || fail "the installed tikora-gen writes no MP3 with spoken answers"

# The developer builds keep their debugging symbols.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ "$build_type" == RelWithDebInfo || "$build_type" == Debug ]]; then
  for program in "$stage"/bin/*; do
    grep -q '\.debug_info' <<<"$(readelf -S "$program")" || fail "$build_type build of ${program##*/} has no symbols"
  done
fi

# The launcher starts the program in the home folder: run its command line
# with the program replaced by pwd.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
mkdir "$work/home"
here=$(cd "$work" && HOME="$work/home" eval "${exec_line/exec tikora/exec pwd}")
[ "$here" = "$work/home" ] || fail "the launcher starts in $here"

cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$work"/pkg/tikora_*.deb)

# lintian says when it runs as root that it would rather not; that line is
# not about the package.
lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" \
  >"$work/lintian.log" 2> >(grep -v '^running with root privileges is not recommended!$' >&2) ||
  { cat "$work/lintian.log"; fail "lintian"; }
cat "$work/lintian.log"

depends=$(dpkg-deb -f "$deb" Depends)
# libsndfile1 and libespeak-ng1 are opened only when an export needs them,
# so the linker does not list them: the package must.
for needed in libqt6widgets6 libpulse0 libqt6charts6 libqt6sql6-sqlite libasound2 libsndfile1 \
  libespeak-ng1; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
# The player sends the samples straight to the sound server: no media framework.
grep -q gstreamer <<<"$depends" && fail "the package depends on GStreamer: $depends"
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/tikora usr/bin/tikora-gen usr/bin/tikora-verifica usr/bin/tikora-allenamento \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  usr/share/applications/app.tikora.Allenamento.desktop usr/share/metainfo/app.tikora.Allenamento.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/app.tikora.Allenamento.png usr/share/doc/tikora/copyright \
  usr/share/doc/tikora/changelog.gz; do
  grep -q " \./$path\$" <<<"$contents" || fail "the package lacks $path"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)

# Every program is hardened, stripped, and has its manual page, compressed
# with gzip -9n (no name, no time stamp) and shown by man without a warning.
man1="$root/usr/share/man/man1"
for program in "$root"/usr/bin/*; do
  name=${program##*/}
  grep -q 'pie executable.*, stripped$' <<<"$(file "$program")" || fail "$name is not a stripped PIE"
  grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -d "$program")" || fail "$name is not bound at start-up"
  grep -q GNU_RELRO <<<"$(readelf -lW "$program")" || fail "$name has no read-only relocations"
  grep -q __stack_chk_fail <<<"$(readelf -sW --dyn-syms "$program")" || fail "$name has no stack protector"
  page="$man1/$name.1.gz"
  [ -f "$page" ] || fail "no manual page for $name"
  # gzip header: flags 0 (no name), time 0, extra flags 2 (best compression).
  [ "$(od -An -tx1 -j3 -N6 "$page" | tr -d ' \n')" = 000000000002 ] || fail "$name.1.gz is not gzip -9n"
  shown=$(MANWIDTH=80 man --warnings --manpath="$root/usr/share/man" "$name" 2>"$work/man.err" | col -b)
  [ -s "$work/man.err" ] && { cat "$work/man.err"; fail "man warns about $name(1)"; }
  grep -q "^NAME" <<<"$shown" && grep -q "^ *$name - " <<<"$shown" || fail "man does not show $name(1)"
done
shown=$(MANWIDTH=80 man --manpath="$root/usr/share/man" tikora | col -b)
for topic in drupo.wav DrupoSetup.txt "Format of DrupoSetup.txt" "Genera & Tx" "tikora-gen(1)"; do
  grep -qF "$topic" <<<"$shown" || fail "tikora(1) does not mention $topic"
done
for page in "$man1"/*; do
  name=$(basename "$page" .1.gz)
  [ -x "$root/usr/bin/$name" ] || fail "a manual page for $name, which is not installed"
done
# The pages in Italian, shown by man under an Italian locale; the
# command-line programs' English catalogue.
for name in tikora tikora-gen tikora-verifica tikora-allenamento; do
  page="$root/usr/share/man/it/man1/$name.1.gz"
  [ "$(od -An -tx1 -j3 -N6 "$page" | tr -d ' \n')" = 000000000002 ] || fail "it/$name.1.gz is not gzip -9n"
  # (man looks for a language folder on MANPATH, not on --manpath.)
  shown=$(MANPATH="$root/usr/share/man" MANWIDTH=80 man --warnings -L it "$name" 2>"$work/man.err" | col -b)
  [ -s "$work/man.err" ] && { cat "$work/man.err"; fail "man warns about the Italian $name(1)"; }
  grep -q "^NOME" <<<"$shown" && grep -q "^ *$name - " <<<"$shown" || fail "man -L it does not show $name(1)"
done
for page in "$root"/usr/share/man/it/man1/*; do
  name=$(basename "$page" .1.gz)
  [ -x "$root/usr/bin/$name" ] || fail "an Italian manual page for $name, which is not installed"
done
catalogue=$(msgunfmt "$root/usr/share/locale/en/LC_MESSAGES/tikora.mo") &&
  grep -q '^msgstr "Status: ready"' <<<"$catalogue" ||
  fail "the command-line programs' English catalogue is not installed"

# The licence: the copyright file is machine-readable and holds LICENSE, and
# the AppStream metadata names the same licence.
copyright="$root/usr/share/doc/tikora/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
licence=$(sed -n 's/^License: //p' "$copyright" | sort -u)
[ "$(wc -l <<<"$licence")" = 1 ] || fail "the copyright file names several licences: $licence"
for id in "${ids[@]}"; do
  grep -qx "  <project_license>$licence</project_license>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metadata of $id does not name $licence"
done
# The text of the stand-alone License paragraph, back in plain form.
awk -v id="$licence" '$0 == "License: " id { n++; next } n == 2 { print }' "$copyright" |
  sed 's/^ \.$//; s/^ //' >"$work/licence"
cmp "$work/licence" "$source/LICENSE" || fail "the copyright file's licence is not LICENSE"

# The changelog: Debian's format for a native package, at the package's
# version, which is also the newest release in the AppStream metadata.
zcat "$root/usr/share/doc/tikora/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "the changelog is not at version $version"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = tikora ] || fail "the changelog is not tikora's"
for id in "${ids[@]}"; do
  grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metadata of $id has no release $version"
done

apt-get install --simulate -q "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install the package"; }
echo "PASS"
