#!/usr/bin/env bash
# The size check fails on a 401-line file planted in a copy of the sources, and names it; 400
# lines pass.
#   usage: planted_long_file_test.sh CHECK_SCRIPT SOURCE_ROOT
set -euo pipefail
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$2"/. "$copy"/
seq 400 | sed 's|^|// |' >"$copy/model/Planted.cpp"
"$1" "$copy" >/dev/null || { echo "FAILED: a 400-line file failed the check"; exit 1; }
echo '// one more' >>"$copy/model/Planted.cpp"
if output=$("$1" "$copy"); then
    echo "FAILED: the planted 401-line file passed: $output"
    exit 1
fi
grep -qx 'model/Planted.cpp: 401 lines' <<<"$output" || {
    echo "FAILED: the report does not name the file: $output"
    exit 1
}
echo "ok: 400 lines pass, the planted 401-line file fails the check, named"
