// The remote's requests as a phone's page and as others send them: the page's whole exchange,
// and every request refused before the desk, with the desk's state unchanged.
#include "remote/RemoteExchange.h"

#include <gtest/gtest.h>

#include "io/NativeCrypto.h"
#include "text/HexText.h"

namespace brine {
namespace {

using Clock = RemoteDesk::Clock;
// Address and port together: requests must name exactly this as their Host.
constexpr std::string_view kHost = "10.0.0.1:48621";

// A desk and its exchange with a ticket already issued. The desk is declared before the exchange
// that is built on it.
struct Remote {
    NativeCrypto crypto;
    RemoteDesk desk{crypto, PairedPhones{}};
    RemoteExchange exchange{desk, std::string(kHost)};
    Clock::time_point now{};
    // The ticket as bytes, as the page holds it. A test that issues a new one must update this
    // too, or its proofs are made from the old ticket.
    PairingTicket ticket{};

    Remote() {
        const std::string bytes = *FromHexText(*desk.Pairing().Issue(now));
        std::copy(bytes.begin(), bytes.end(), ticket.begin());
    }
    RemoteAnswer Send(std::string_view method, std::string_view target, std::string_view body = {},
                      std::optional<std::string_view> origin = std::nullopt) {
        // Filled by position: the two false values are authorization and repeated, so a field
        // added in the middle of RemoteRequest would shift what follows. The last value is the
        // sender's address, the same for all requests sent this way.
        RemoteRequest request{method, target, kHost, origin, false, false, body, "10.0.0.2"};
        return exchange.Answer(request, now, 1700000000);
    }
    // Takes the key as an argument because pairing signs with the ticket's key and everything
    // after it with the phone's.
    std::string Proof(const PhoneKey& key, std::string_view purpose, const std::string& nonce,
                      std::uint64_t counter, std::string_view body) {
        return *ProofOf(crypto, key, ProvenMessage(purpose, nonce, counter, body));
    }
};

TEST(RemoteExchange, APagePairsOpensItsStreamAndTaps) {
    Remote r;
    EXPECT_EQ(r.Send("GET", "/").route, RemoteRoute::Page);
    EXPECT_EQ(r.Send("GET", "/code").route, RemoteRoute::CodePage);
    // The answer's body is the bare nonce, which the next request sends back.
    const std::string pairing = r.Send("POST", "/hello").body;
    ASSERT_EQ(pairing.size(), 32u);
    const PhoneKey pairKey = *PairingKeyOf(r.crypto, r.ticket);
    // The name travels form-encoded as Pixel+7, but the proof covers "Pixel 7", so the exchange
    // has to decode it before the desk checks. The Origin here is the remote's own; the other
    // requests in this test send none, which is accepted too.
    const RemoteAnswer paired = r.Send("POST", "/pair",
                                       "nonce=" + pairing + "&name=Pixel+7&proof=" +
                                           r.Proof(pairKey, "pair", pairing, 0, "Pixel 7"),
                                       "http://10.0.0.1:48621");
    ASSERT_EQ(paired.route, RemoteRoute::Paired) << paired.body;
    const std::string phone = paired.body;
    // The answer carries only the phone's id. The page combines it with its ticket to get the key,
    // so the key itself is not sent.
    const PhoneKey key = *PhoneKeyOf(r.crypto, r.ticket, phone);

    const std::string nonce = r.Send("POST", "/hello").body;
    // The stream is opened by a GET, so its nonce, phone and proof go in the query instead of a
    // body.
    const RemoteAnswer stream =
        r.Send("GET", "/events?nonce=" + nonce + "&phone=" + phone +
                          "&proof=" + r.Proof(key, "open", nonce, 0, phone));
    ASSERT_EQ(stream.route, RemoteRoute::Stream) << stream.body;
    EXPECT_EQ(stream.nonce, nonce);

    const std::string tap = "nonce=" + nonce + "&counter=1&action=enemy-hit&proof=" +
                            r.Proof(key, "tap", nonce, 1, "enemy-hit");
    const RemoteAnswer taken = r.Send("POST", "/tap", tap);
    ASSERT_EQ(taken.route, RemoteRoute::Tap) << taken.body;
    EXPECT_EQ(taken.action, PlayerAction::EnemyHit);
    // The identical body again: counter 1 has been taken, so a matching proof no longer helps.
    EXPECT_EQ(r.Send("POST", "/tap", tap).status, 403) << "replayed";

    const std::string lock =
        "nonce=" + nonce + "&counter=2&action=lock&proof=" + r.Proof(key, "tap", nonce, 2, "lock");
    // Counter and proof are both right for this request, so the action's name alone refuses it.
    EXPECT_EQ(r.Send("POST", "/tap", lock).status, 403) << "not an action a phone taps";

    // Counters stay within what the page's numbers hold exactly: 2^53 and no more.
    const auto tapAt = [&](std::uint64_t n) {
        return "nonce=" + nonce + "&counter=" + std::to_string(n) +
               "&action=ram&proof=" + r.Proof(key, "tap", nonce, n, "ram");
    };
    // 2^53 is 9007199254740992. One more is the first whole number a double cannot hold, so a page
    // could not count it reliably. The proof matches, which leaves the limit as the reason.
    EXPECT_EQ(r.Send("POST", "/tap", tapAt(9007199254740993u)).status, 403) << "past 2^53";
    // The limit itself is allowed, and the jump from counter 1 is no obstacle because gaps are
    // accepted.
    EXPECT_EQ(r.Send("POST", "/tap", tapAt(9007199254740992u)).route, RemoteRoute::Tap);
}

// With eight phones paired, a pairing is refused for that reason, whatever its proof, and the
// ticket stays good for the pairing once a phone is forgotten.
TEST(RemoteExchange, EightPairedPhonesRefuseANinthAndSaySo) {
    Remote r;
    for (int i = 0; i < 8; ++i) {
        const std::string pairing = r.Send("POST", "/hello").body;
        const std::string name = "Phone " + std::to_string(i);
        // The name's space is written as a plus by hand: "Phone 3" is split into "Phone" and "3"
        // and sent as Phone+3, while the proof is made over the name with its space.
        const RemoteAnswer paired = r.Send(
            "POST", "/pair",
            "nonce=" + pairing + "&name=" + name.substr(0, 5) + "+" + name.substr(6) +
                "&proof=" + r.Proof(*PairingKeyOf(r.crypto, r.ticket), "pair", pairing, 0, name));
        ASSERT_EQ(paired.route, RemoteRoute::Paired) << i;
        r.desk.Pairing().Issue(r.now);  // the next phone's ticket
        // A pairing spends the ticket, so the next round needs the new one's bytes in r.ticket.
        // After the eighth round this leaves a good ticket for the ninth phone.
        const std::string bytes = *FromHexText(*r.desk.Pairing().Issue(r.now));
        std::copy(bytes.begin(), bytes.end(), r.ticket.begin());
    }
    const std::string pairing = r.Send("POST", "/hello").body;
    const std::string body =
        "nonce=" + pairing + "&name=Ninth&proof=" +
        r.Proof(*PairingKeyOf(r.crypto, r.ticket), "pair", pairing, 0, "Ninth");
    const RemoteAnswer refused = r.Send("POST", "/pair", body);
    EXPECT_EQ(refused.status, 403);
    // The status is the same 403 as other refusals, so the body is what tells the user the reason.
    EXPECT_EQ(refused.body,
              "8 phones are paired already: forget one in Paired phones\u2026 first\n");
    r.desk.Forget(r.desk.Phones().All().front().id);
    // The very same body now pairs: being refused for a full list used up neither the nonce nor
    // the ticket.
    EXPECT_EQ(r.Send("POST", "/pair", body).route, RemoteRoute::Paired);
}

TEST(RemoteExchange, RefusesWhatIsNotThisRemotesBeforeAnyRule) {
    const struct {
        std::string name;
        RemoteRequest request;
        int status;
    } cases[] = {
        {"no Host", {.method = "POST", .target = "/hello"}, 403},
        {"a rebinding Host",
         {.method = "POST", .target = "/hello", .host = "evil.example:48621"},
         403},
        {"another port", {.method = "POST", .target = "/hello", .host = "10.0.0.1:48620"}, 403},
        {"a longer port", {.method = "POST", .target = "/hello", .host = "10.0.0.1:486210"}, 403},
        {"a name that starts alike",
         {.method = "POST", .target = "/hello", .host = "10.0.0.1:48621.evil.example"},
         403},
        {"a site that starts alike",
         {.method = "POST",
          .target = "/hello",
          .host = kHost,
          .origin = "http://10.0.0.1:48621.evil.example"},
         403},
        {"its address over https",
         {.method = "POST", .target = "/hello", .host = kHost, .origin = "https://10.0.0.1:48621"},
         403},
        {"an opaque origin",
         {.method = "POST", .target = "/hello", .host = kHost, .origin = "null"},
         403},
        {"another site's page",
         {.method = "POST", .target = "/hello", .host = kHost, .origin = "http://evil.example"},
         403},
        {"the loopback feed's origin",
         {.method = "POST", .target = "/hello", .host = kHost, .origin = "http://127.0.0.1:48620"},
         403},
        {"the feed's secret",
         {.method = "POST", .target = "/hello", .host = kHost, .authorization = true},
         403},
        {"a Host twice",
         {.method = "POST", .target = "/hello", .host = kHost, .repeated = true},
         400},
        {"the feed's state", {.method = "GET", .target = "/state", .host = kHost}, 404},
        {"the feed's action", {.method = "POST", .target = "/action/own-hit", .host = kHost}, 404},
        {"the feed's stream", {.method = "GET", .target = "/events", .host = kHost}, 403},
        {"the page by POST", {.method = "POST", .target = "/", .host = kHost}, 405},
        {"the code page by POST", {.method = "POST", .target = "/code", .host = kHost}, 405},
        {"the code page of another site",
         {.method = "GET", .target = "/code", .host = "attacker.example:48621"},
         403},
        {"a tap by GET", {.method = "GET", .target = "/tap?nonce=x", .host = kHost}, 405},
        {"a hello by GET", {.method = "GET", .target = "/hello", .host = kHost}, 404},
        {"no form", {.method = "POST", .target = "/tap", .host = kHost, .body = "nonce"}, 400},
        {"an unknown ticket",
         {.method = "POST", .target = "/pair", .host = kHost, .body = "nonce=a&name=b&proof=c"},
         403},
        {"a counter too large",
         {.method = "POST",
          .target = "/tap",
          .host = kHost,
          .body = "nonce=a&counter=9007199254740993&action=ram&proof=c"},
         403},
    };
    for (const auto& c : cases) {
        // A new remote for each row, so no failure or nonce carries over from one case to the
        // next.
        Remote r;
        const RemoteAnswer answer = r.exchange.Answer(c.request, r.now, 0);
        EXPECT_EQ(answer.route, RemoteRoute::Refused) << c.name;
        EXPECT_EQ(answer.status, c.status) << c.name;
        // Besides the status, the desk must be untouched: no phone paired and no connection open.
        EXPECT_TRUE(r.desk.Phones().All().empty()) << c.name;
        EXPECT_TRUE(r.desk.OpenNonces().empty()) << c.name;
    }
}

}  // namespace
}  // namespace brine
