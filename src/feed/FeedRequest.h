// What the live feed answers to a request, decided before anything runs: only the feed's own
// addresses (a Host of 127.0.0.1, localhost or [::1] with its port, against DNS rebinding),
// only its own origin (or none, as a program that is no web page sends), only the methods and
// paths it serves, and no action without the secret.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "action/PlayerAction.h"

namespace brine {

struct FeedRequest {
    std::string_view method;
    std::string_view target;  // the path and query as sent
    std::optional<std::string_view> host;
    std::optional<std::string_view> origin;
    std::optional<std::string_view> fetchSite;  // Sec-Fetch-Site, as browsers send it
    std::optional<std::string_view> authorization;
    bool repeated = false;  // Host, Origin or Authorization given more than once
};

enum class FeedRoute {
    Refused,
    Page,    // GET /, with a query for its zoom and parts
    State,   // GET /state
    Events,  // GET /events, the push stream
    Action,  // POST /action/NAME
};

struct FeedVerdict {
    FeedRoute route = FeedRoute::Refused;
    int status = 200;    // for a refusal: 400, 401, 403, 404 or 405
    std::string reason;  // for a refusal, in one line
    PlayerAction action{};
    std::string_view query;  // the page's, after "?"
};

// `isSecret`: whether a bearer token is the feed's secret (false when none is set).
FeedVerdict JudgeFeedRequest(const FeedRequest& request, std::uint16_t port,
                             const std::function<bool(std::string_view token)>& isSecret);

}  // namespace brine
