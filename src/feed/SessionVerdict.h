// What a server built on the feed's sessions decides of each request, through its judge, and
// how it words each message of a push stream. The loopback feed and the phone remote are two
// judges over the same sessions, limits and threads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "action/PlayerAction.h"

namespace brine {

// A request as the session read it, before anything runs.
struct SessionAsk {
    std::string_view method;
    std::string_view target;  // the path and query as sent
    std::optional<std::string_view> host;
    std::optional<std::string_view> origin;
    std::optional<std::string_view> fetchSite;  // Sec-Fetch-Site, as browsers send it
    std::optional<std::string_view> authorization;
    bool repeated = false;  // Host, Origin or Authorization given more than once
    std::string_view body;
    std::string address;  // the client's, as the socket has it
};

enum class SessionTurn {
    Answer,  // `body` as plain text, with `status`
    Page,    // the server's page numbered `page`
    State,   // the state now, as JSON
    Stream,  // the push stream, under `stream`
    Act,     // `action`, for the window to take and answer
};

struct SessionVerdict {
    SessionTurn turn = SessionTurn::Answer;
    int status = 200;
    std::string body{};
    PlayerAction action{};
    std::string stream{};  // the key a stream is closed by
    std::size_t page = 0;
};

using SessionJudge = std::function<SessionVerdict(const SessionAsk&)>;
// A push stream's message for a state, under the stream's key; none closes the stream.
using StreamFrame =
    std::function<std::optional<std::string>(const std::string& stream, const std::string& state)>;

// The push stream's plain message: the state as one event.
inline std::string PlainFrame(const std::string& state) {
    return "data: " + state + "\n\n";
}

}  // namespace brine
