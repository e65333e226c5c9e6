/*
 * Runs a table of request heads through JudgeFeedRequest and compares the route, the status and
 * whether a reason came with the verdict. Small builders make a plain GET or POST, and others
 * change one field of a finished request, so a row spells out only what matters to it. No socket
 * is opened: the port and the check of the secret are handed in as arguments. Two checks after the
 * table cover what a verdict carries besides its route, the query and the action.
 */
#include "feed/FeedRequest.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// The Host and Origin texts below spell this number out, so both must change together: a Host with
// another port is answered 403, and the rows expecting 200 would fail.
constexpr std::uint16_t kPort = 48620;

// In the table, status is 200 for each route but Refused, where it tells which rule refused: 400,
// 401, 403, 404 or 405.
struct Row {
    const char* name;
    FeedRequest request;
    FeedRoute route;
    int status;
};

// The default host is one the feed accepts, so a row that says nothing of the Host can't be
// refused for it. The empty optionals stand for headers that were not sent.
FeedRequest Get(std::string_view target, std::string_view host = "127.0.0.1:48620") {
    return {"GET", target, host, std::nullopt, std::nullopt, std::nullopt};
}

// The authorization is the whole header value, scheme included: "Bearer right" is taken, "Basic
// right" gets 401. With nullopt the header is absent, unlike "Bearer ", which is there with an
// empty token; both get 401.
FeedRequest Post(std::string_view target, std::optional<std::string_view> authorization,
                 std::optional<std::string_view> origin = std::nullopt) {
    return {"POST", target, "127.0.0.1:48620", origin, std::nullopt, authorization};
}

// Takes the request by value and returns the changed copy, so it can wrap Get or Post inside a
// row.
FeedRequest WithOrigin(FeedRequest request, std::string_view origin) {
    request.origin = origin;
    return request;
}

// Of the values tried only "same-origin" is taken; "same-site" is refused with 403 just as
// "cross-site" is.
FeedRequest FromSite(FeedRequest request, std::string_view site) {
    request.fetchSite = site;
    return request;
}

// The flag does not say which header came twice. Its rows pair it with faults that alone give 403,
// 401 or 405, and 400 must win.
FeedRequest Repeated(FeedRequest request) {
    request.repeated = true;
    return request;
}

// Each request is refused or taken before anything runs: the Host against DNS rebinding, the
// Origin against other sites' pages, the methods and paths, and the secret for an action.
TEST(FeedRequest, IsRefusedOrTakenByItsHeadAlone) {
    // Rows with two faults pin the order of the rules. GET /action/reset carries no secret yet
    // expects 405, not 401, so the method is judged first; a foreign Origin gets 403 even with the
    // right secret.
    const Row rows[] = {
        {"the page", Get("/?zoom=2&parts=gauges"), FeedRoute::Page, 200},
        {"the state", Get("/state"), FeedRoute::State, 200},
        {"the push stream", Get("/events"), FeedRoute::Events, 200},
        {"localhost in capitals", Get("/state", "LocalHost:48620"), FeedRoute::State, 200},
        {"IPv6 loopback", Get("/state", "[::1]:48620"), FeedRoute::State, 200},
        {"the feed's own origin", WithOrigin(Get("/events"), "http://localhost:48620"),
         FeedRoute::Events, 200},
        {"a same-origin fetch", FromSite(Get("/state"), "same-origin"), FeedRoute::State, 200},
        {"an action with the secret", Post("/action/own-hit", "Bearer right"), FeedRoute::Action,
         200},
        {"no Host", {"GET", "/state", std::nullopt, {}, {}, {}}, FeedRoute::Refused, 403},
        {"a rebinding name", Get("/state", "attacker.example:48620"), FeedRoute::Refused, 403},
        {"another port", Get("/state", "127.0.0.1:80"), FeedRoute::Refused, 403},
        {"no port", Get("/state", "127.0.0.1"), FeedRoute::Refused, 403},
        {"a LAN address", Get("/state", "192.168.1.2:48620"), FeedRoute::Refused, 403},
        {"a name ending like ours", Get("/state", "evil127.0.0.1:48620"), FeedRoute::Refused, 403},
        {"another site's page", WithOrigin(Get("/state"), "http://attacker.example"),
         FeedRoute::Refused, 403},
        {"a page on another port", WithOrigin(Get("/events"), "http://127.0.0.1:8000"),
         FeedRoute::Refused, 403},
        {"an opaque origin", WithOrigin(Get("/state"), "null"), FeedRoute::Refused, 403},
        {"https of our address", WithOrigin(Get("/state"), "https://127.0.0.1:48620"),
         FeedRoute::Refused, 403},
        {"a cross-site fetch", FromSite(Get("/state"), "cross-site"), FeedRoute::Refused, 403},
        {"a cross-origin POST with the secret",
         Post("/action/own-hit", "Bearer right", "http://attacker.example"), FeedRoute::Refused,
         403},
        {"an action without the secret", Post("/action/own-hit", std::nullopt), FeedRoute::Refused,
         401},
        {"an action with a wrong secret", Post("/action/own-hit", "Bearer wrong"),
         FeedRoute::Refused, 401},
        {"the secret not as a bearer", Post("/action/own-hit", "Basic right"), FeedRoute::Refused,
         401},
        {"an unknown action", Post("/action/sink-all", "Bearer right"), FeedRoute::Refused, 404},
        {"an action with a query", Post("/action/reset?x=1", "Bearer right"), FeedRoute::Refused,
         404},
        {"an action by GET", Get("/action/reset"), FeedRoute::Refused, 405},
        {"the state by POST", Post("/state", "Bearer right"), FeedRoute::Refused, 405},
        {"the state with a query", Get("/state?callback=x"), FeedRoute::Refused, 404},
        {"another path", Get("/../etc/passwd"), FeedRoute::Refused, 404},
        {"DELETE", {"DELETE", "/", "127.0.0.1:48620", {}, {}, {}}, FeedRoute::Refused, 405},
        // A header given twice is refused before any other rule, whatever else the request is.
        {"a header twice", Repeated(Get("/state")), FeedRoute::Refused, 400},
        {"a header twice and a rebinding name", Repeated(Get("/state", "attacker.example:48620")),
         FeedRoute::Refused, 400},
        {"a header twice and a wrong secret", Repeated(Post("/action/own-hit", "Bearer wrong")),
         FeedRoute::Refused, 400},
        {"a header twice and the secret", Repeated(Post("/action/own-hit", "Bearer right")),
         FeedRoute::Refused, 400},
        {"a header twice and a wrong method", Repeated(Get("/action/reset")), FeedRoute::Refused,
         400},
        {"the bearer in small letters", Post("/action/own-hit", "bearer right"), FeedRoute::Action,
         200},
        {"our origin with a path", WithOrigin(Get("/state"), "http://127.0.0.1:48620/"),
         FeedRoute::Refused, 403},
        {"a same-site fetch", FromSite(Get("/state"), "same-site"), FeedRoute::Refused, 403},
        {"an absolute target", Get("http://attacker.example/state"), FeedRoute::Refused, 404},
        {"an empty bearer", Post("/action/own-hit", "Bearer "), FeedRoute::Refused, 401},
    };
    // Sees the token without its scheme: "Bearer right" must arrive here as "right" for its row to
    // be taken.
    const auto isSecret = [](std::string_view token) { return token == "right"; };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FeedVerdict verdict = JudgeFeedRequest(row.request, kPort, isSecret);
        EXPECT_EQ(verdict.route, row.route);
        EXPECT_EQ(verdict.status, row.status);
        // A reason is there exactly when the request is refused: a taken row has true on both
        // sides, a refused one false.
        EXPECT_EQ(verdict.reason.empty(), row.route != FeedRoute::Refused);
    }
    // The query comes back without its question mark.
    const FeedVerdict page = JudgeFeedRequest(Get("/?zoom=3"), kPort, isSecret);
    EXPECT_EQ(page.query, "zoom=3");
    // The table compares routes only, so this is what ties the name in the path to the action that
    // would run.
    EXPECT_EQ(JudgeFeedRequest(Post("/action/reset", "Bearer right"), kPort, isSecret).action,
              PlayerAction::Reset);
}

}  // namespace
}  // namespace brine
