/*
 * Holds at most one running server in endpoint_, and On() means just that it is there. Resume,
 * TurnOn and the retry timer all go through Listen, which makes a server, starts it with the
 * current state and sets the secret's timer; Follow then publishes changes until Close drops the
 * server. A refusal that may pass leads to a wait instead, kept in triesLeft_ and the retry timer.
 * Listen and Close both raise run_, so an action stamped by an earlier server no longer matches.
 */
#include "shell/LiveFeed.h"

#include "feed/FeedState.h"

namespace brine {

namespace {

// Both timers tick at this pace. kPortTries counts ticks, so the seconds named in Begin's note are
// right only while this is one second.
constexpr std::chrono::milliseconds kSecond{1000};

}  // namespace

LiveFeed::LiveFeed(PlayerSettings& settings, WindowThread& thread, WindowDialogs& dialogs,
                   const Crypto& crypto, const Face& face, const Tally& tally, Tap tap,
                   MakeEndpoint make)
    : settings_(settings),
      thread_(thread),
      dialogs_(dialogs),
      crypto_(crypto),
      face_(face),
      tally_(tally),
      tap_(std::move(tap)),
      make_(std::move(make)) {}

std::optional<std::string> LiveFeed::Resume() {
    return settings_.FeedOn() ? Begin(false) : std::nullopt;
}

std::optional<std::string> LiveFeed::TurnOn() {
    if (On()) {
        return std::nullopt;
    }
    // No second wait is begun, but the running one now counts as asked for at the menu, so its
    // success is written to the settings.
    if (triesLeft_ > 0) {
        keepOn_ = true;
        return "The live feed is waiting for its port; it says when it is on.";
    }
    return Begin(true);
}

void LiveFeed::Close() {
    StopWaiting();
    thread_.StopTimer(ShellTimer::FeedSecret);
    endpoint_.reset();
    ++run_;
}

void LiveFeed::TurnOff() {
    Close();
    settings_.SetFeedOn(false);
}

std::optional<std::string> LiveFeed::Begin(bool fromMenu) {
    const std::optional<FeedRefusal> refused = Listen();
    if (!refused) {
        if (fromMenu) {
            settings_.SetFeedOn(true);
        }
        return std::nullopt;
    }
    if (!refused->passing) {
        return "The live feed is off: " + refused->why + ".";
    }
    keepOn_ = fromMenu;
    // The try just made is not counted: 60 more follow on the timer, and the 60th refusal brings
    // the count to 0 and ends the wait.
    triesLeft_ = kPortTries;
    thread_.StartTimer(ShellTimer::FeedRetry, kSecond, true, [this] { TryAgain(); });
    return "The live feed waits for its port, which the system still holds for a run that "
           "just closed (" +
           refused->why + "). It tries again each second for up to " + std::to_string(kPortTries) +
           " s and says when it is on.";
}

void LiveFeed::TryAgain() {
    const std::optional<FeedRefusal> refused = Listen();
    if (!refused) {
        // Copied first, since StopWaiting clears keepOn_.
        const bool keep = keepOn_;
        StopWaiting();
        if (keep) {
            settings_.SetFeedOn(true);
        }
        dialogs_.ShowNote("The live feed is on at " + Address() + ".");
        return;
    }
    // A refusal that will not pass ends the wait at once, however many tries are left.
    if (--triesLeft_ <= 0 || !refused->passing) {
        StopWaiting();
        dialogs_.ShowNote("The live feed is off: " + refused->why + ".");
    }
}

void LiveFeed::StopWaiting() {
    triesLeft_ = 0;
    keepOn_ = false;
    thread_.StopTimer(ShellTimer::FeedRetry);
}

std::optional<FeedRefusal> LiveFeed::Listen() {
    const std::uint64_t run = ++run_;
    std::unique_ptr<FeedEndpoint> endpoint = make_(
        TapsOnWindow(thread_, run_, run, tap_), NotesOnWindow(thread_, dialogs_, "The live feed"));
    std::string fields = FieldsOf(tally_, face_);
    const int port = settings_.FeedPort();
    // The server stays local until it has started: a refusal destroys it on return and leaves
    // version_, published_ and endpoint_ as they were.
    if (std::optional<FeedRefusal> refused = endpoint->Start(static_cast<std::uint16_t>(port),
                                                             FeedStateJson(version_ + 1, fields))) {
        return refused;
    }
    // Never reset, so numbers go on rising over a stop: if the last state went out as 5, the next
    // server starts with 6.
    ++version_;
    published_ = std::move(fields);
    endpoint_ = std::move(endpoint);
    // Forgotten so that TakeSecret gives the new server the hash even when the server before it
    // had the same one.
    secretHash_.clear();
    TakeSecret();
    thread_.StartTimer(ShellTimer::FeedSecret, kSecond, true, [this] { TakeSecret(); });
    return std::nullopt;
}

std::string LiveFeed::Address() const {
    return "http://127.0.0.1:" + std::to_string(On() ? endpoint_->Port() : settings_.FeedPort()) +
           "/";
}

std::optional<std::string> LiveFeed::NewSecret(std::string& why) {
    std::optional<FeedToken> token = NewFeedToken(crypto_);
    if (!token) {
        why = "the system's randomness or hash failed";
        return std::nullopt;
    }
    if (const std::optional<std::string> unkept = settings_.SetFeedSecretHash(token->hash)) {
        why = "it cannot be kept in " + settings_.Where() + " (" + *unkept + ")";
        return std::nullopt;
    }
    // Saves waiting for the next tick. With the feed off this does nothing, and Listen takes the
    // secret when a server starts.
    TakeSecret();
    return std::move(token->text);
}

std::string LiveFeed::FieldsOf(const Tally& tally, const Face& face) {
    return FeedStateFields({tally.State(), tally.Recorder().Current(),
                            face.CaptionOf(LabelId::Label1), face.CaptionOf(LabelId::Label2)});
}

void LiveFeed::Follow() {
    if (!On()) {
        return;
    }
    std::string fields = FieldsOf(tally_, face_);
    // Compared without the version, which would make every state look new.
    if (fields == published_) {
        return;
    }
    published_ = std::move(fields);
    endpoint_->Publish(FeedStateJson(++version_, published_));
}

// Read from the settings file each second, on a timer of its own: a start that failed runs no
// poll, and the secret must count all the same.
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
