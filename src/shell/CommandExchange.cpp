/*
 * Turns a parsed request into a reply on the window's side, and on the client's side sends one
 * action and turns the reply into an exit code.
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
            shell.Tap(request.Action(), std::move(reply));
            return;
        // Nothing is answered yet; Serve has to be called again once the request is whole.
        case CommandRequest::Status::Incomplete:
            return;
    }
}

int SendAction(std::string_view action, CommandClientTransport& transport, std::string& message) {
    const std::optional<PlayerAction> known = PlayerActionNamed(action);
    if (!known) {
        message = UnknownActionText(action);
        return 2;
    }
    if (!transport.Connect(message)) {
        return 1;
    }
    std::string reply;
    if (transport.Write(CommandRequest::Text(*known))) {
        // The size is checked before each read, so the last piece may carry the reply past
        // kMaxBytes.
        while (reply.size() <= CommandRequest::kMaxBytes && !reply.ends_with('\n')) {
            const std::string more = transport.ReadSome();
            if (more.empty()) {
                break;
            }
            reply += more;
        }
    }
    // A failed write also leaves the reply empty and ends here as no answer.
    message = reply.empty() ? std::string(kNoAnswerText) : ReplyError(reply);
    return message.empty() ? 0 : 1;
}

}  // namespace brine
