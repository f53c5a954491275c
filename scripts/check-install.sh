#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what a desktop
# expects of it: the program, its menu entry and AppStream metainfo (both
# validated), its icon at every size, its manual page and the package's
# documents.
# Usage: scripts/check-install.sh BUILD_DIR APP_ID VERSION
set -euo pipefail

build=${1:?build folder}
app_id=${2:?application id}
version=${3:?version}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Width and height of a PNG, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" \
                                         $5*16777216 + $6*65536 + $7*256 + $8 }'
}

program=$prefix/bin/ballistics
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
icons=$prefix/share/icons/hicolor

[[ -x $program ]] || fail "no program at bin/ballistics"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) == "ballistics $version" ]] \
  || fail "the installed program does not give version $version"

# Hints are left out: the entry belongs to both Education and Science on purpose.
report=$(desktop-file-validate --no-hints "$desktop" 2>&1) || fail "desktop-file-validate failed"
[[ -z $report ]] || fail "desktop-file-validate: $report"
grep -qx "Exec=ballistics" "$desktop" || fail "the menu entry does not start the program"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry does not name the icon"

appstreamcli validate --no-net "$metainfo" > /dev/null \
  || fail "appstreamcli: $(appstreamcli validate --no-net "$metainfo" 2>&1)"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch the menu entry"

[[ -f $icons/scalable/apps/$app_id.svg ]] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$app_id.png
  if [[ ! -f $png ]]; then
    fail "no ${size} px icon"
  elif [[ $(png_size "$png") != "${size}x${size}" ]]; then
    fail "the ${size} px icon is $(png_size "$png")"
  fi
done

docs=$prefix/share/doc/ballistics
[[ -f $docs/copyright ]] || fail "no copyright file"
for compressed in "$docs/changelog.gz" "$prefix/share/man/man1/ballistics.1.gz" \
  "$prefix/share/man/ru/man1/ballistics.1.gz"; do
  gzip -t "$compressed" 2> /dev/null || fail "no compressed ${compressed#"$prefix"/}"
done

if ((failures > 0)); then
  exit 1
fi
echo "The install tree is complete and valid."
