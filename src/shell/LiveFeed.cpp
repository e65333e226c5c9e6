#include "shell/LiveFeed.h"

#include "feed/FeedState.h"

namespace brine {

LiveFeed::LiveFeed(PlayerSettings& settings, WindowHost& host, const FeedCrypto& crypto,
                   const Face& face, const Tally& tally, Tap tap, MakeEndpoint make)
    : settings_(settings),
      host_(host),
      crypto_(crypto),
      face_(face),
      tally_(tally),
      tap_(std::move(tap)),
      make_(std::move(make)) {}

std::optional<std::string> LiveFeed::Resume() {
    return settings_.FeedOn() ? Listen() : std::nullopt;
}

std::optional<std::string> LiveFeed::TurnOn() {
    if (On()) {
        return std::nullopt;
    }
    if (std::optional<std::string> why = Listen()) {
        return why;
    }
    settings_.SetFeedOn(true);
    return std::nullopt;
}

void LiveFeed::Close() {
    endpoint_.reset();
    ++run_;
}

void LiveFeed::TurnOff() {
    Close();
    settings_.SetFeedOn(false);
}

// An action from the server's thread runs on the window's, as a tap of the command route.
std::optional<std::string> LiveFeed::Listen() {
    const std::uint64_t run = ++run_;
    std::unique_ptr<FeedEndpoint> endpoint =
        make_([this, run](PlayerAction action, std::function<void(std::string)> answer) {
            host_.RunOnWindow([this, run, action, answer = std::move(answer)] {
                if (run == run_) {
                    tap_(action, [answer](const std::string& reply) { answer(reply); });
                }
            });
        });
    std::string why;
    const int port = settings_.FeedPort();
    if (!endpoint->Start(static_cast<std::uint16_t>(port), why)) {
        return "The live feed cannot start: " + why + ".";
    }
    endpoint_ = std::move(endpoint);
    published_.clear();
    secretHash_.clear();
    TakeSecret();
    Follow();
    return std::nullopt;
}

std::string LiveFeed::Address() const {
    return "http://127.0.0.1:" + std::to_string(On() ? endpoint_->Port() : settings_.FeedPort()) +
           "/";
}

std::optional<std::string> LiveFeed::NewSecret() {
    std::optional<FeedToken> token = NewFeedToken(crypto_);
    if (!token) {
        return std::nullopt;
    }
    settings_.SetFeedSecretHash(token->hash);
    TakeSecret();
    return std::move(token->text);
}

void LiveFeed::Follow() {
    if (!On()) {
        return;
    }
    std::string fields =
        FeedStateFields({tally_.State(), tally_.Recorder().Current(),
                         face_.CaptionOf(LabelId::Label1), face_.CaptionOf(LabelId::Label2)});
    if (fields == published_) {
        return;
    }
    published_ = std::move(fields);
    endpoint_->Publish(FeedStateJson(++version_, published_));
}

// Read from the settings file, not after every click: once a poll is soon enough for a secret
// another process made.
void LiveFeed::TakeSecret() {
    if (!On()) {
        return;
    }
    if (std::string hash = settings_.FeedSecretHash(); hash != secretHash_) {
        secretHash_ = hash;
        endpoint_->SetSecretHash(std::move(hash));
    }
}

}  // namespace brine
