// The phone page's half of the remote's keys and proofs, as a script: Debian's jshash
// (Paul Johnston's SHA-256 and HMAC, in pure JavaScript, since a page over plain HTTP has no
// Web Crypto) and the same derivations as PhoneKeys.h, written once for the page.
//   bcPairingKey(ticketHex), bcPhoneKey(ticketHex, phoneId): raw keys
//   bcMessage(purpose, nonce, counter, body): what a proof covers
//   bcProof(rawKey, message): its proof in lower-case hexadecimal
#pragma once

#include <string_view>

namespace brine {

std::string_view RemoteScript();

}  // namespace brine
