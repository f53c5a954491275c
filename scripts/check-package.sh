#!/usr/bin/env bash
# Builds the Debian package of a build tree into a temporary folder and checks
# it: its fields, the dependencies no library names, its files, and lintian.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail

build=${1:?build folder}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out/work" \
  -D CPACK_OUTPUT_FILE_PREFIX="$out/package" > "$out/cpack.log" \
  || { cat "$out/cpack.log" >&2; exit 1; }

debs=("$out"/package/*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
  echo "FAIL: cpack did not leave exactly one package: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == ballistics ]] || fail "package name $(field Package)"
[[ $(field Section) == science ]] || fail "section $(field Section)"
[[ $(field Maintainer) == "Ballistics developers <ballistics@example.org>" ]] \
  || fail "maintainer $(field Maintainer)"
depends=$(field Depends)
for package in libqt6widgets6 libc6 qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra fonts-wine; do
  [[ $depends =~ (^|, )$package( |,|$) ]] || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/ballistics ./usr/share/applications/org.example.ballistics.desktop \
  ./usr/share/metainfo/org.example.ballistics.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.example.ballistics.svg \
  ./usr/share/man/man1/ballistics.1.gz ./usr/share/doc/ballistics/copyright \
  ./usr/share/doc/ballistics/changelog.gz; do
  grep -q " $file\$" <<< "$contents" || fail "the package lacks $file"
done

# Warnings are shown; only errors fail.
lintian --fail-on error "$deb" || fail "lintian reports errors"

if ((failures > 0)); then
  exit 1
fi
echo "The package $(basename "$deb") is complete and lintian finds no error."
