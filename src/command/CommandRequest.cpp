/*
 * Turns the bytes of a connection into at most one action or pairing request, and builds and reads
 * the one-line replies. Add collects pieces until a line feed arrives, then settles status_ as
 * Ready or Refused. A client forms its request with Text and reads the answer with ReplyError or
 * PairingAddressOf.
 */
#include "command/CommandRequest.h"

#include <algorithm>

namespace brine {

namespace {

bool PrintableName(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

}  // namespace

CommandRequest::Status CommandRequest::Refuse(std::string reason) {
    refusal_ = ErrorReply(reason);
    status_ = Status::Refused;
    return status_;
}

CommandRequest::Status CommandRequest::Add(std::string_view bytes) {
    if (status_ != Status::Incomplete) {
        return status_;
    }
    const std::size_t room = kMaxBytes - received_.size();
    received_.append(bytes.substr(0, room));
    const std::size_t end = received_.find('\n');
    if (end == std::string::npos) {
        // A full buffer without a line feed is refused at 64 bytes, so a name can have 63
        // characters at most.
        if (bytes.size() > room || received_.size() == kMaxBytes) {
            return Refuse("request too long");
        }
        return status_;
    }
    // The first line feed has to be the last byte: "ram\nreset\n" gives end 3 against a size of 10
    // and is refused.
    if (end + 1 != received_.size() || bytes.size() > room) {
        return Refuse("one action per request");
    }
    const std::string_view name = std::string_view(received_).substr(0, end);
    if (!PrintableName(name)) {
        return Refuse("not an action name");
    }
    // action_ keeps its initial Reread here, so a caller has to ask Pairs() before it runs
    // Action().
    if (received_ == kPairText) {
        pairs_ = true;
        status_ = Status::Ready;
        return status_;
    }
    const std::optional<PlayerAction> action = PlayerActionNamed(name);
    if (!action) {
        // PrintableName has let no line feed or control character through, so quoting the name
        // keeps the reply on one line.
        return Refuse("unknown action '" + std::string(name) + "'");
    }
    action_ = *action;
    status_ = Status::Ready;
    return status_;
}

std::string CommandRequest::Text(PlayerAction action) {
    return std::string(InfoOf(action).name) + "\n";
}

std::string ErrorReply(std::string_view reason) {
    return "error: " + std::string(reason) + "\n";
}

std::string PairingReply(std::string_view address) {
    return "ok " + std::string(address) + "\n";
}

std::optional<std::string> PairingAddressOf(std::string_view reply) {
    constexpr std::string_view kStart = "ok http://";
    if (!reply.starts_with(kStart) || !reply.ends_with('\n') ||
        reply.size() > CommandRequest::kMaxReplyBytes) {
        return std::nullopt;
    }
    const std::string_view address = reply.substr(3, reply.size() - 4);
    if (!std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7f; })) {
        return std::nullopt;
    }
    return std::string(address);
}

std::string ReplyError(std::string_view reply) {
    if (reply == kOkReply) {
        return {};
    }
    constexpr std::string_view prefix = "error: ";
    if (reply.starts_with(prefix) && reply.ends_with('\n')) {
        return std::string(reply.substr(prefix.size(), reply.size() - prefix.size() - 1));
    }
    return "no valid reply from Brinecount";
}

}  // namespace brine
