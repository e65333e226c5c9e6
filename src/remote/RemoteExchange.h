// What the phone remote answers to a request, before anything runs: only its own address (a Host
// of the address and port it listens on, against DNS rebinding), only its own origin or none,
// never the loopback feed's paths or its bearer secret, and then the desk's rules. Its paths:
//   GET  /         the phone's page
//   GET  /code     the page that draws a pairing code, for a window that cannot
//   POST /hello    a fresh nonce
//   POST /pair     nonce, name, proof: the new phone's id
//   GET  /events?  nonce, phone, proof: opens the connection as a paired phone; the push stream
//   POST /tap      nonce, counter, action, proof: the action, for the window to run
// Every refusal of a proof is the same 403 "refused".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "action/PlayerAction.h"
#include "remote/RemoteDesk.h"

namespace brine {

struct RemoteRequest {
    std::string_view method;
    std::string_view target;
    std::optional<std::string_view> host{};
    std::optional<std::string_view> origin{};
    bool authorization = false;  // an Authorization header: the loopback feed's, never here
    bool repeated = false;       // Host or Origin given more than once
    std::string_view body{};
    std::string address{};  // the phone's, as the socket has it
};

enum class RemoteRoute { Refused, Page, CodePage, Hello, Paired, Stream, Tap };

struct RemoteAnswer {
    RemoteRoute route = RemoteRoute::Refused;
    int status = 200;
    std::string body;       // the nonce, the phone id, or the refusal's one line
    std::string nonce;      // the connection a stream or a tap is on
    PlayerAction action{};  // a tap's
};

class RemoteExchange {
  public:
    RemoteExchange(RemoteDesk& desk, std::string host) : desk_(desk), host_(std::move(host)) {}

    RemoteAnswer Answer(const RemoteRequest& request, RemoteDesk::Clock::time_point now,
                        std::int64_t wallSeconds);
    // The actions a phone may tap: the events, the score and the reset.
    static bool Tappable(PlayerAction action);

  private:
    RemoteDesk& desk_;
    std::string host_;  // "ADDRESS:PORT", the IPv6 address in brackets
};

}  // namespace brine
