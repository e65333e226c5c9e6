/*
 * Holds both ends of the command route. Serve answers a parsed request through the shell;
 * AskPairing and SendAction each find one window with ReachWindow, write one request with Exchange
 * and read one reply line. An empty message stands for success in SendAction, so every failure
 * path has to fill it.
 */
#include "shell/CommandExchange.h"

#include "command/CommandLine.h"

namespace brine {

void Serve(const CommandRequest& request, PlayerShell& shell, ActionGate::Reply reply) {
    switch (request.Current()) {
        case CommandRequest::Status::Refused:
            reply(request.Refusal());
            return;
        case CommandRequest::Status::Ready:
            if (request.Pairs()) {
                std::string whyNot;
                const std::optional<std::string> address = shell.PairingAddress(whyNot);
                reply(address ? PairingReply(*address) : ErrorReply(whyNot));
                return;
            }
            shell.Tap(request.Action(), std::move(reply));
            return;
        case CommandRequest::Status::Incomplete:
            // Nothing is answered yet: the caller has to come back with a request that is whole.
            return;
    }
}

std::unique_ptr<RouteLine> ReachWindow(CommandClientTransport& transport, std::string& whyNot) {
    std::string own;
    std::vector<std::string> open;
    if (!transport.ListRoutes(own, open, whyNot)) {
        return nullptr;
    }
    std::string refused;
    if (std::unique_ptr<RouteLine> line = transport.Reach(own, kConnectTimeout, refused)) {
        return line;
    }
    // A reason given for the own route ends the search, so an action meant for this folder's tally
    // never lands in another's.
    if (!refused.empty()) {
        whyNot = refused;
        return nullptr;
    }
    // Another user's window, or one that does not answer, is none to send to.
    std::vector<std::unique_ptr<RouteLine>> reached;
    for (const std::string& route : open) {
        if (route == own) {
            continue;
        }
        if (std::unique_ptr<RouteLine> line = transport.Reach(route, kConnectTimeout, refused)) {
            reached.push_back(std::move(line));
        }
    }
    // The choice has to be unambiguous: one window reached is used, while none and two or more
    // both fail, each with its own text.
    if (reached.size() == 1) {
        return std::move(reached.front());
    }
    whyNot = std::string(reached.empty() ? kNoWindowText : kSeveralWindowsText);
    return nullptr;
}

namespace {

// The whole reply to what was written, within its bound; empty when none came.
std::string Exchange(RouteLine& line, std::string_view request) {
    std::string reply;
    if (line.Write(std::string(request))) {
        // Reads may bring the line in pieces; the newline ends it, and an empty read ends the wait
        // with whatever has come so far.
        while (reply.size() <= CommandRequest::kMaxReplyBytes && !reply.ends_with('\n')) {
            const std::string more = line.ReadSome();
            if (more.empty()) {
                break;
            }
            reply += more;
        }
    }
    return reply;
}

}  // namespace

std::optional<std::string> AskPairing(CommandClientTransport& transport, std::string& message) {
    const std::unique_ptr<RouteLine> line = ReachWindow(transport, message);
    if (!line) {
        return std::nullopt;
    }
    const std::string reply = Exchange(*line, CommandRequest::kPairText);
    if (std::optional<std::string> address = PairingAddressOf(reply)) {
        return address;
    }
    // An empty reply is told apart first, as no answer at all; otherwise the reply's own error
    // text is taken.
    message = reply.empty() ? std::string(kNoAnswerText) : ReplyError(reply);
    if (message.empty()) {
        message = ReplyError({});  // an "ok" with no address is no answer to this
    }
    return std::nullopt;
}

int SendAction(std::string_view action, CommandClientTransport& transport, std::string& message) {
    const std::optional<PlayerAction> known = PlayerActionNamed(action);
    // The name is checked before any window is reached, so an unknown action gives 2 whether or
    // not a window is open.
    if (!known) {
        message = UnknownActionText(action);
        return 2;
    }
    const std::unique_ptr<RouteLine> line = ReachWindow(transport, message);
    if (!line) {
        return 1;
    }
    const std::string reply = Exchange(*line, CommandRequest::Text(*known));
    message = reply.empty() ? std::string(kNoAnswerText) : ReplyError(reply);
    // ReplyError leaves the message empty when the reply holds no error, which gives 0; a missing
    // reply has already filled it and gives 1.
    return message.empty() ? 0 : 1;
}

}  // namespace brine
