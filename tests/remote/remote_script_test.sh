#!/usr/bin/env bash
# The phone page's keys and proofs, computed by its script in Debian's headless chromium, are
# the values PhoneKeysTest checks the program's own against (computed apart, with Python's
# hmac): the page and the tally derive the same keys and the same proofs.
#   usage: remote_script_test.sh PRINT_REMOTE_SCRIPT
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo '<!DOCTYPE html><html><head><meta charset="utf-8"></head><body><script>'
    "$1"
    cat <<'JS'
var ticket = "000102030405060708090a0b0c0d0e0f";
var pairing = bcPairingKey(ticket);
var phone = bcPhoneKey(ticket, "0123456789abcdef");
document.body.textContent = [
  rstr2hex(pairing),
  rstr2hex(phone),
  bcProof(pairing, bcMessage("pair", "nonce-1", 0, "Pixel 7")),
  bcProof(pairing, bcMessage("pair", "nonce-1", 0, "T\u00e9l\u00e9phone de Zo\u00e9")),
  bcProof(phone, bcMessage("tap", "nonce-1", 3, "own-hit")),
  bcProof(phone, bcMessage("open", "nonce-2", 0, "0123456789abcdef"))
].join(" ");
JS
    echo '</script></body></html>'
} >"$work/page.html"
offline=()
[ "$(id -u)" -eq 0 ] && offline=(unshare -n)
got=$(timeout 60 "${offline[@]}" chromium --headless --no-sandbox --disable-gpu --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/.chromium" --dump-dom "file://$work/page.html" 2>/dev/null |
    tr -d '\n' | sed -n 's:.*<body>\(.*\)</body>.*:\1:p')
expected="1d1aa350ebb0d0b32ad7831a7241b0c1c99b265c6291f831967212e72a3f6eed"
expected+=" d3b86087a843cec9a87c85a8bf3293c2c5f18e3af009333b7d418dc5bf7f91c7"
expected+=" 52d145fd780bbd7525e83e9e902c46b64712f7ecd740afc70ad181a1f4db22f4"
expected+=" 55abe904e12b744df92e9e6cb8f74cf64f36d0c75d9ce006f0c6bcffe9fb17fc"
expected+=" 6d22ec44fda77634e2b24ae0c441111682319ad6b2c59c1325e3549b6629d775"
expected+=" a56d1f75811055628b6938f7ca663952649621dd1b848bcf01b34426b30342ae"
if [ "$got" != "$expected" ]; then
    echo "FAILED: the page's values"
    echo "  got:      $got"
    echo "  expected: $expected"
    exit 1
fi
echo "ok - the page derives the tally's keys and proofs"
