// One request on the command route, as it arrives from a client: an action's name and a line
// feed. Anything else is refused without effect. Replies are "ok" or "error: " and a reason,
// each on one line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "action/PlayerAction.h"

namespace brine {

class CommandRequest {
  public:
    // No action name is near this long; a client that sends more is not one of ours.
    static constexpr std::size_t kMaxBytes = 64;

    enum class Status { Incomplete, Ready, Refused };

    // Takes the next bytes from the connection and says where the request stands. Once Ready
    // or Refused, the status stays.
    Status Add(std::string_view bytes);

    Status Current() const { return status_; }
    // The action of a Ready request.
    PlayerAction Action() const { return action_; }
    // A Ready request for a pairing address (--pair) rather than an action.
    bool Pairs() const { return pairs_; }
    // The reply of a Refused request.
    const std::string& Refusal() const { return refusal_; }

    // The bytes a client sends for an action, and for a pairing address.
    static std::string Text(PlayerAction action);
    static constexpr std::string_view kPairText = "pair\n";
    // A pairing address's reply is longer than an action's; no reply is longer than this.
    static constexpr std::size_t kMaxReplyBytes = 256;

  private:
    std::string received_;
    Status status_ = Status::Incomplete;
    PlayerAction action_ = PlayerAction::Reread;
    bool pairs_ = false;
    std::string refusal_;

    Status Refuse(std::string reason);
};

// The two kinds of reply.
inline constexpr std::string_view kOkReply = "ok\n";
std::string ErrorReply(std::string_view reason);

// Why an action is refused while the window shows an error box.
inline constexpr std::string_view kBoxOpenReason =
    "an error box is open in Brinecount: close it first";

// A reply's meaning for the client: empty when the action ran, else the reason it did not.
std::string ReplyError(std::string_view reply);

// The reply that carries a pairing address, and the address it carries (none for another).
std::string PairingReply(std::string_view address);
std::optional<std::string> PairingAddressOf(std::string_view reply);

}  // namespace brine
