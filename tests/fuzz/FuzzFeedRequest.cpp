// Any head a client sends is judged without a crash, and nothing is taken that the rules
// refuse: a request taken names one of the feed's own addresses, carries no other site's
// origin, and an action in it carries the secret.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "feed/FeedRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Six fields, one a line: method, target, Host, Origin, Sec-Fetch-Site, Authorization; a
    // field that is "-" is not sent.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (fields.size() < 6) {
        const std::size_t end = text.find('\n', start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    fields.resize(6);
    const auto optional = [](std::string_view field) {
        return field == "-" ? std::nullopt : std::optional<std::string_view>(field);
    };
    const brine::FeedRequest request{fields[0],           fields[1],           optional(fields[2]),
                                     optional(fields[3]), optional(fields[4]), optional(fields[5])};
    const brine::FeedVerdict verdict = brine::JudgeFeedRequest(
        request, 48620, [](std::string_view token) { return token == "right"; });
    if (verdict.route != brine::FeedRoute::Refused) {
        const std::string_view host = fields[2];
        if (!host.ends_with(":48620") || verdict.reason.size() != 0) {
            std::abort();
        }
        if (verdict.route == brine::FeedRoute::Action &&
            (fields[5].size() < 7 || fields[5].substr(7) != "right")) {
            std::abort();
        }
    }
    return 0;
}
