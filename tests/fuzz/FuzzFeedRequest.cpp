// Any head a client sends is judged without a crash, and nothing is taken that the rules
// refuse. The oracle states the rules again in its own words: a request taken gives no header
// twice, names one of the feed's own addresses as its Host, carries no other site's Origin and
// no Sec-Fetch-Site but its own, and an action in it is a POST with the secret.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "feed/FeedRequest.h"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool OwnAddress(std::string_view authority) {
    return authority == "127.0.0.1:48620" || authority == "[::1]:48620" ||
           Lower(authority) == "localhost:48620";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Seven fields, one a line: method, target, Host, Origin, Sec-Fetch-Site, Authorization,
    // and "2" when a header the rules read is given twice; a field that is "-" is not sent.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (fields.size() < 7) {
        const std::size_t end = text.find('\n', start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    fields.resize(7);
    const auto optional = [](std::string_view field) {
        return field == "-" ? std::nullopt : std::optional<std::string_view>(field);
    };
    const bool repeated = fields[6] == "2";
    const brine::FeedRequest request{fields[0],
                                     fields[1],
                                     optional(fields[2]),
                                     optional(fields[3]),
                                     optional(fields[4]),
                                     optional(fields[5]),
                                     repeated};
    const brine::FeedVerdict verdict = brine::JudgeFeedRequest(
        request, 48620, [](std::string_view token) { return token == "right"; });
    if (verdict.route == brine::FeedRoute::Refused) {
        if (verdict.reason.empty() || verdict.status < 400 || verdict.status > 499) {
            std::abort();  // a refusal says why, as a client's fault
        }
        return 0;
    }
    const bool taken = !repeated && request.host && OwnAddress(*request.host) &&
                       (!request.origin || (request.origin->starts_with("http://") &&
                                            OwnAddress(request.origin->substr(7)))) &&
                       (!request.fetchSite || *request.fetchSite == "same-origin" ||
                        *request.fetchSite == "none") &&
                       verdict.reason.empty();
    if (!taken) {
        std::abort();
    }
    if (verdict.route == brine::FeedRoute::Action &&
        (fields[0] != "POST" || !request.authorization ||
         Lower(*request.authorization) != "bearer right" ||
         request.authorization->substr(7) != "right")) {
        std::abort();
    }
    if (verdict.route != brine::FeedRoute::Action && fields[0] != "GET") {
        std::abort();
    }
    return 0;
}
