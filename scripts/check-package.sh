#!/usr/bin/env bash
# Checks the Debian package that `cpack` made in a release build directory: its files, its
# dependencies on the Qt runtime, its desktop entry and AppStream metadata, that its programs run
# from the package and are hardened, that a purge leaves nothing behind, and lintian --pedantic,
# where any error or warning fails.
set -euo pipefail
build=${1:-build/release}
deb=$(ls "$build"/quarvik_*.deb)
fail() { echo "check-package: $*" >&2; exit 1; }

id=example.kestrava.quarvik
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/quarvik ./usr/bin/quarvik-cli \
         ./usr/share/man/man1/quarvik.1.gz ./usr/share/man/man1/quarvik-cli.1.gz \
         ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/quarvik.svg \
         ./usr/share/icons/hicolor/48x48/apps/quarvik.png ./usr/share/icons/hicolor/256x256/apps/quarvik.png \
         ./usr/share/doc/quarvik/copyright ./usr/share/doc/quarvik/changelog.Debian.gz \
         ./usr/share/doc/quarvik/README.md ./usr/share/doc/quarvik/main-window.png; do
    grep -qx -- "$f" <<<"$files" || fail "$f is missing from $deb"
done
grep -q 'screenshot' <<<"$files" && fail "the screenshot tool is not part of the package"
# dpkg removes every file it installed; a purge leaves something behind only through files
# outside /usr (configuration files are kept until the purge, and /etc holds them) or what
# maintainer scripts create.
grep -v -e '^\./$' -e '^\./usr/' <<<"$files" && fail "files outside /usr"
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
grep -vx -e './' -e './control' -e './md5sums' <<<"$control" && fail "maintainer scripts or configuration files"

version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6 libstdc++6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
[ "$(zcat "$unpacked/usr/share/doc/quarvik/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)" = "$version" ] \
    || fail "changelog.Debian.gz is not of version $version"
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop"
grep -qx 'Exec=quarvik %f' "$unpacked/usr/share/applications/$id.desktop" || fail "desktop entry does not start quarvik"
# Sizing cases are a file type of their own, which the desktop entry opens.
case_type=application/vnd.kestrava.quarvik.case+json
grep -qx "MimeType=$case_type;" "$unpacked/usr/share/applications/$id.desktop" \
    || fail "desktop entry does not open sizing cases"
grep -q "<mime-type type=\"$case_type\">" "$unpacked/usr/share/mime/packages/$id.xml" \
    && grep -q '<glob pattern="\*.quarvik"/>' "$unpacked/usr/share/mime/packages/$id.xml" \
    || fail "the file type of sizing cases is not registered"
appstreamcli validate-tree --no-net "$unpacked"

LC_ALL=C.UTF-8 "$unpacked/usr/bin/quarvik-cli" calc calc01 | grep -q 'rho  *1.188316' || fail "quarvik-cli does not compute"
[ "$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/quarvik" --version)" = "quarvik ${version%-*}" ] \
    || fail "quarvik --version does not tell ${version%-*}"
# The program starts and keeps running until it is ended.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$unpacked/usr/bin/quarvik" || status=$?
[ "$status" -eq 124 ] || fail "quarvik ended with status $status instead of running"

for program in quarvik quarvik-cli; do
    readelf -d "$unpacked/usr/bin/$program" | grep -E 'RUNPATH|RPATH' && fail "$program has a run path"
    # Debian 12's C start files (Scrt1.o, crti.o, crtn.o) carry no control-flow protection
    # property, so no program linked there is marked for it (nor is any of Debian 12's own):
    # hardening-check's test of that mark is left out. The program's own code is built for it
    # (-fcf-protection), which the unstripped build shows: its functions begin with endbr64.
    # grep reads the whole disassembly: with -q it would stop at the first match and leave
    # objdump writing into a closed pipe, which pipefail counts as a failure.
    objdump -d --no-show-raw-insn --disassemble=main "$build/src/$program" | grep endbr64 >/dev/null \
        || fail "$program is not built with -fcf-protection"
done
hardening-check --nocfprotection "$unpacked/usr/bin/quarvik" "$unpacked/usr/bin/quarvik-cli"

lintian --pedantic --fail-on error,warning "$deb"
echo "check-package: $deb is complete ($depends)"
