/*
 * Judges a request by a fixed ladder in which the first failing step decides the answer: doubled
 * headers, Host, Origin, Sec-Fetch-Site, and only then path, method and secret. Nothing is run
 * here; the caller acts on the verdict. The query in a page's verdict is a view into the request's
 * target, so that text must outlive it.
 */
#include "feed/FeedRequest.h"

#include "text/Text.h"

namespace brine {

namespace {

// "127.0.0.1:PORT", "localhost:PORT" or "[::1]:PORT", the name in any letter case.
bool IsOwnAuthority(std::string_view authority, std::uint16_t port) {
    const std::string suffix = ":" + std::to_string(port);
    // The port must be written out, and at least one character must stand before it: for port
    // 8080, both "localhost" and ":8080" fail.
    if (authority.size() <= suffix.size() || !authority.ends_with(suffix)) {
        return false;
    }
    const std::string_view name = authority.substr(0, authority.size() - suffix.size());
    return name == "127.0.0.1" || name == "[::1]" || SameText(name, "localhost");
}

FeedVerdict Refuse(int status, std::string reason) {
    return FeedVerdict{FeedRoute::Refused, status, std::move(reason), {}, {}};
}

}  // namespace

FeedVerdict JudgeFeedRequest(const FeedRequest& request, std::uint16_t port,
                             const std::function<bool(std::string_view token)>& isSecret) {
    // Two of a header the rules read could be read two ways: neither is taken.
    if (request.repeated) {
        return Refuse(400, "a header is given twice");
    }
    // A request without a Host is refused like one with a foreign Host.
    if (!request.host || !IsOwnAuthority(*request.host, port)) {
        return Refuse(403, "the Host is not this feed's address");
    }
    // A page of another site is known by its origin; a program that is no page sends none.
    if (request.origin) {
        constexpr std::string_view kScheme = "http://";
        if (!request.origin->starts_with(kScheme) ||
            !IsOwnAuthority(request.origin->substr(kScheme.size()), port)) {
            return Refuse(403, "another site's page may not use the feed");
        }
    }
    // The header may be missing, as programs other than browsers need not send it. Browsers send
    // "none" when the user opens the address directly.
    if (request.fetchSite && *request.fetchSite != "same-origin" && *request.fetchSite != "none") {
        return Refuse(403, "another site's page may not use the feed");
    }
    const std::string_view target = request.target;
    const std::size_t mark = target.find('?');
    // Without a "?" the mark is npos, and substr then takes the whole target as the path.
    const std::string_view path = target.substr(0, mark);
    const std::string_view query =
        mark == std::string_view::npos ? std::string_view{} : target.substr(mark + 1);

    constexpr std::string_view kAction = "/action/";
    if (path.starts_with(kAction)) {
        if (request.method != "POST") {
            return Refuse(405, "an action is sent with POST");
        }
        const std::optional<PlayerAction> action = PlayerActionNamed(path.substr(kAction.size()));
        if (!action || !query.empty()) {
            return Refuse(404, "no such action");
        }
        constexpr std::string_view kBearer = "bearer ";
        // The length is checked first, so a bare "Bearer " with no token never reaches isSecret.
        // That call comes last, made only for a POST to a known action.
        if (!request.authorization || request.authorization->size() <= kBearer.size() ||
            !SameText(request.authorization->substr(0, kBearer.size()), kBearer) ||
            !isSecret(request.authorization->substr(kBearer.size()))) {
            return Refuse(401, "an action needs the feed's secret");
        }
        return FeedVerdict{FeedRoute::Action, 200, {}, *action, {}};
    }
    FeedRoute route = FeedRoute::Refused;
    // Only the page takes a query; "/state?x" falls through to 404. The path is settled before the
    // method, so a POST to /state gets 405 and a POST to an unknown path 404.
    if (path == "/") {
        route = FeedRoute::Page;
    } else if (path == "/state" && query.empty()) {
        route = FeedRoute::State;
    } else if (path == "/events" && query.empty()) {
        route = FeedRoute::Events;
    } else {
        return Refuse(404, "no such page");
    }
    if (request.method != "GET") {
        return Refuse(405, "the feed is only read, with GET");
    }
    return FeedVerdict{route, 200, {}, {}, route == FeedRoute::Page ? query : std::string_view{}};
}

}  // namespace brine
