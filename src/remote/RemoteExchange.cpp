/*
 * Sorts one request in stages: the header checks, then the path and method, then the form, and
 * last the desk, which alone changes state. A request refused before the desk therefore uses up no
 * nonce, ticket or counter. The answer's route tells the caller what to do next; sending the page,
 * running the stream and carrying out the action are left to it. The desk is held by reference and
 * without a lock, so the caller must keep calls apart.
 */
#include "remote/RemoteExchange.h"

#include <charconv>

#include "remote/RemoteForm.h"

namespace brine {

namespace {

RemoteAnswer Refusal(int status, std::string why) {
    RemoteAnswer answer;
    answer.status = status;
    answer.body = std::move(why) + "\n";
    return answer;
}

RemoteAnswer RefusedProof() {
    return Refusal(403, "refused");
}

// A counter as the page writes it: decimal, at most 2^53, as a script's numbers stay exact.
std::optional<std::uint64_t> CounterOf(const std::string& text) {
    constexpr std::uint64_t kMost = std::uint64_t{1} << 53;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` takes no sign or leading space here, and `end` must be the text's own end: "12"
    // gives 12, "12x" and "-1" give none. 9007199254740992 is still taken, one more is not.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > kMost) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool RemoteExchange::Tappable(PlayerAction action) {
    switch (action) {
// The macro turns each player event into a case label, so an event added to that list becomes
// tappable with no change here.
#define BRINECOUNT_TAPPABLE(member, name) case PlayerAction::member:
        BRINECOUNT_PLAYER_EVENTS(BRINECOUNT_TAPPABLE)
#undef BRINECOUNT_TAPPABLE
        case PlayerAction::Reset:
        case PlayerAction::Score:
            return true;
        default:
            return false;
    }
}

RemoteAnswer RemoteExchange::Answer(const RemoteRequest& request, RemoteDesk::Clock::time_point now,
                                    std::int64_t wallSeconds) {
    // Comes first, since with two Hosts or Origins the tests below would judge just one of them.
    if (request.repeated) {
        return Refusal(400, "a header given twice");
    }
    // An absent Host compares unequal and is refused, whereas an absent Origin passes the next
    // test.
    if (request.host != std::string_view(host_)) {
        return Refusal(403, "not this remote's address");
    }
    if (request.origin && *request.origin != "http://" + host_) {
        return Refusal(403, "another site");
    }
    if (request.authorization) {
        return Refusal(403, "no secret is taken here");
    }
    const std::string_view target = request.target;
    const std::size_t question = target.find('?');
    // "/events?nonce=a" gives the path "/events" and the query "nonce=a"; without a '?' the path
    // is the whole target.
    const std::string_view path = target.substr(0, question);
    const std::string_view query =
        question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";

    if (path == "/") {
        RemoteAnswer answer;
        if (!get) {
            return Refusal(405, "the page is read with GET");
        }
        answer.route = RemoteRoute::Page;
        return answer;
    }
    if (path == "/code") {
        RemoteAnswer answer;
        if (!get) {
            return Refusal(405, "the page is read with GET");
        }
        answer.route = RemoteRoute::CodePage;
        return answer;
    }
    if (path == "/hello" && post) {
        std::optional<std::string> nonce = desk_.Hello(request.address, now);
        if (!nonce) {
            return Refusal(503, "the system's randomness failed");
        }
        RemoteAnswer answer;
        answer.route = RemoteRoute::Hello;
        answer.body = *nonce;
        return answer;
    }
    const bool known = path == "/pair" || path == "/events" || path == "/tap";
    if (!known) {
        return Refusal(404, "no such path");
    }
    // Lets through only GET on "/events" and POST on the other two: GET on "/tap" is caught by the
    // first half, PUT on "/tap" by the second.
    if ((path == "/events") != get || (path != "/events") != post) {
        return Refusal(405, "not with this method");
    }
    const std::optional<RemoteForm> form = RemoteForm::Read(get ? query : request.body);
    if (!form) {
        return Refusal(400, "not a form");
    }
    const std::string nonce = form->Field("nonce");
    if (path == "/pair") {
        // Said as it is: a full list is no secret, and the ticket stays good for a pairing once
        // the player has made room.
        if (desk_.Phones().All().size() >= PairedPhones::kMostPhones) {
            return Refusal(403,
                           "8 phones are paired already: forget one in Paired phones\u2026 "
                           "first");
        }
        std::optional<std::string> id =
            desk_.Pair(request.address, nonce, form->Field("name"), form->Field("proof"), now);
        if (!id) {
            return RefusedProof();
        }
        RemoteAnswer answer;
        answer.route = RemoteRoute::Paired;
        answer.body = *id;
        return answer;
    }
    if (path == "/events") {
        if (!desk_.Open(request.address, nonce, form->Field("phone"), form->Field("proof"), now,
                        wallSeconds)) {
            return RefusedProof();
        }
        RemoteAnswer answer;
        answer.route = RemoteRoute::Stream;
        answer.nonce = nonce;
        return answer;
    }
    const std::optional<std::uint64_t> counter = CounterOf(form->Field("counter"));
    const std::optional<PlayerAction> action = PlayerActionNamed(form->Field("action"));
    // The tests run left to right, so an action no phone may tap stops before the desk and its
    // counter is not used up. The desk gets the action's text as it was sent, since that is what
    // the proof covers.
    if (!counter || !action || !Tappable(*action) ||
        !desk_.Tap(request.address, nonce, *counter, form->Field("action"), form->Field("proof"),
                   now)) {
        return RefusedProof();
    }
    RemoteAnswer answer;
    answer.route = RemoteRoute::Tap;
    answer.nonce = nonce;
    answer.action = *action;
    return answer;
}

}  // namespace brine
