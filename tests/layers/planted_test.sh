#!/usr/bin/env bash
# The layer check fails on an upward include planted in a copy of the sources, and names it.
#   usage: planted_test.sh CHECK_SCRIPT SOURCE_ROOT
set -euo pipefail
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$2"/. "$copy"/
printf '#include "io/FileStore.h"\n#include "battle/DamageEvents.h"\n' >"$copy/model/Planted.h"
if output=$("$1" "$copy"); then
    echo "FAILED: the planted upward include passed: $output"
    exit 1
fi
grep -qx 'model/Planted.h:2: includes battle/, which is not below model/' <<<"$output" || {
    echo "FAILED: the report does not name the file and line: $output"
    exit 1
}
echo "ok: the planted upward include fails the check, named by file and line"
