// Any request a client on the phone's network sends is judged without a crash, and nothing is
// taken that the rules refuse. The oracle states the rules again in its own words: a request
// taken gives no header twice, names the remote's own address as its Host, carries no other
// site's Origin and no Authorization, reads a page with GET or asks a nonce with POST; and with
// no phone paired and no ticket out, no pairing, stream or tap is ever taken. The desk lives
// across inputs, so its bounds hold over a long run too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "io/NativeCrypto.h"
#include "remote/RemoteExchange.h"

namespace {

constexpr std::string_view kHost = "10.0.0.1:48621";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const brine::NativeCrypto crypto;
    static brine::RemoteDesk desk(crypto, {});
    static brine::RemoteExchange exchange(desk, std::string(kHost));
    static std::int64_t seconds = 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Eight fields, one a line: method, target, Host, Origin, "a" for an Authorization, "2"
    // when Host or Origin is given twice, the phone's address, then the body (the rest); a
    // field that is "-" is not sent.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (fields.size() < 7) {
        const std::size_t end = text.find('\n', start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? text.size() : end + 1;
    }
    const std::string_view body = text.substr(start);
    const auto optional = [](std::string_view field) {
        return field == "-" ? std::nullopt : std::optional<std::string_view>(field);
    };
    const brine::RemoteRequest request{
        fields[0],        fields[1], optional(fields[2]),   optional(fields[3]), fields[4] == "a",
        fields[5] == "2", body,      std::string(fields[6])};
    // Each input a little later than the one before, so nonces age and go.
    seconds += 7;
    const brine::RemoteAnswer answer = exchange.Answer(
        request, brine::RemoteDesk::Clock::time_point(std::chrono::seconds(seconds)), seconds);
    if (answer.route == brine::RemoteRoute::Refused) {
        if (answer.status < 400 || answer.status > 599 || answer.body.empty() ||
            answer.body.back() != '\n') {
            std::abort();  // a refusal says why, in one line
        }
        return 0;
    }
    const bool own = !request.repeated && request.host == kHost &&
                     (!request.origin || *request.origin == "http://" + std::string(kHost)) &&
                     !request.authorization;
    const std::string_view path = request.target.substr(0, request.target.find('?'));
    const bool page = request.method == "GET" &&
                      ((answer.route == brine::RemoteRoute::Page && path == "/") ||
                       (answer.route == brine::RemoteRoute::CodePage && path == "/code"));
    const bool hello = answer.route == brine::RemoteRoute::Hello && request.method == "POST" &&
                       path == "/hello" && answer.body.size() == 32;
    if (!own || !(page || hello) || !desk.OpenNonces().empty()) {
        std::abort();
    }
    return 0;
}
