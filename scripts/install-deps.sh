#!/usr/bin/env bash
# Installs the Debian packages of the named lists in packages/ (build, run,
# test, package, bench, screenshot) that are not installed yet.
# Usage: scripts/install-deps.sh LIST...
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -eq 0 ]]; then
  echo "Usage: $0 LIST... (lists: $(cd packages && ls -- *.txt | sed 's/\.txt$//' | paste -sd ' '))" >&2
  exit 2
fi

missing=()
for list in "$@"; do
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$pkg")
  done < "packages/$list.txt"
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
