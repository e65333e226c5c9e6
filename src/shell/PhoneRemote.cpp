/*
 * Runs the phone remote's server for as long as endpoint_ is set, which is what On() reads.
 * Resume, TurnOn and MoveTo start it through Listen; TurnOff and MoveTo stop it through Close. A
 * start and a stop both raise run_, so that what an earlier server queued for the window's thread
 * can be told apart and dropped. Follow publishes the state when its fields differ from the last
 * ones sent, and Keep writes the paired phones to the settings.
 */
#include "shell/PhoneRemote.h"

#include "feed/FeedState.h"
#include "remote/PrivateAddress.h"

namespace brine {

PhoneRemote::PhoneRemote(PlayerSettings& settings, WindowThread& thread, WindowDialogs& dialogs,
                         const Face& face, const Tally& tally, WindowTap tap, MakeEndpoint make,
                         ListAddresses addresses)
    : settings_(settings),
      thread_(thread),
      dialogs_(dialogs),
      face_(face),
      tally_(tally),
      tap_(std::move(tap)),
      make_(std::move(make)),
      list_(std::move(addresses)) {}

std::optional<std::string> PhoneRemote::Resume() {
    return settings_.RemoteOn() ? Listen() : std::nullopt;
}

std::optional<std::string> PhoneRemote::TurnOn() {
    if (On()) {
        return std::nullopt;
    }
    std::optional<std::string> why = Listen();
    // Kept only once the server listens: a failed try leaves the setting as it was.
    if (!why) {
        settings_.SetRemoteOn(true);
    }
    return why;
}

// What the server learnt (a pairing, a visit) may still be on its way to the window's thread,
// which drops it once the run is over: the phones are kept from the server itself first.
void PhoneRemote::Close() {
    if (On()) {
        Keep(endpoint_->KeptPhones());
    }
    endpoint_.reset();
    ++run_;
}

void PhoneRemote::TurnOff() {
    Close();
    settings_.SetRemoteOn(false);
}

std::vector<std::string> PhoneRemote::Addresses() const {
    std::vector<std::string> own;
    for (const std::string& address : list_()) {
        if (IsPrivateAddress(address)) {
            own.push_back(address);
        }
    }
    return own;
}

std::optional<std::string> PhoneRemote::MoveTo(const std::string& address) {
    // Saved before Listen, which reads the choice back from the settings; while the remote is off,
    // saving it is all there is to do.
    settings_.SetRemoteAddress(address);
    if (!On()) {
        return std::nullopt;
    }
    Close();
    return Listen();
}

// The members that describe a running server are set only after Start succeeds, so a refused start
// leaves endpoint_ empty and the remote off.
std::optional<std::string> PhoneRemote::Listen() {
    const std::optional<std::string> address =
        ChooseRemoteAddress(Addresses(), settings_.RemoteAddress());
    if (!address) {
        return "The phone remote is off: this computer has no address on a private network "
               "(a home or office network, 192.168.x.x, 10.x.x.x or 172.16-31.x.x) for a phone "
               "to reach.";
    }
    // The news callback holds this number by value and compares it with run_ on the window's
    // thread. If this is run 3 and Close makes run_ 4, news still queued from run 3 is dropped.
    const std::uint64_t run = ++run_;
    std::unique_ptr<RemoteEndpoint> endpoint = make_(
        TapsOnWindow(thread_, run_, run, tap_),
        NotesOnWindow(thread_, dialogs_, "The phone remote"),
        [this, run](PhoneNews news, std::string name) {
            // Heard touches the settings and the dialogs, so it is queued for the window's thread,
            // not called from here.
            thread_.RunOnWindow([this, run, news, name = std::move(name)] {
                if (run == run_) {
                    Heard(news, name);
                }
            });
        },
        PairedPhones::Decode(settings_.RemotePhones()));
    // The version goes on counting from one server to the next. With version_ at 7 the server
    // starts with state 8; if it is refused, version_ stays 7 and 8 is used by the next start.
    std::string fields = LiveFeed::FieldsOf(tally_, face_);
    if (const std::optional<FeedRefusal> refused =
            endpoint->Start(*address, static_cast<std::uint16_t>(settings_.RemotePort()),
                            FeedStateJson(version_ + 1, fields))) {
        return "The phone remote is off: " + refused->why + ".";
    }
    ++version_;
    published_ = std::move(fields);
    address_ = *address;
    endpoint_ = std::move(endpoint);
    return std::nullopt;
}

std::optional<std::string> PhoneRemote::NewPairing() {
    return On() ? endpoint_->NewPairing() : std::nullopt;
}

std::vector<PairedPhone> PhoneRemote::Phones() const {
    return On() ? endpoint_->Phones() : PairedPhones::Decode(settings_.RemotePhones()).All();
}

std::optional<std::string> PhoneRemote::Forget(const std::string& phoneId) {
    // While on, the server's own list is the one in force: the change is made there and the
    // settings get the result. Changing only the settings would be undone by the next Keep, which
    // writes the server's list over them.
    if (On()) {
        endpoint_->Forget(phoneId);
        return Keep(endpoint_->KeptPhones());
    }
    PairedPhones phones = PairedPhones::Decode(settings_.RemotePhones());
    phones.Forget(phoneId);
    return Keep(phones.Encode());
}

std::optional<std::string> PhoneRemote::Rename(const std::string& phoneId,
                                               const std::string& name) {
    if (On()) {
        endpoint_->Rename(phoneId, name);
        return Keep(endpoint_->KeptPhones());
    }
    PairedPhones phones = PairedPhones::Decode(settings_.RemotePhones());
    phones.Rename(phoneId, name);
    return Keep(phones.Encode());
}

std::optional<std::string> PhoneRemote::Keep(const std::string& phones) {
    if (const std::optional<std::string> why = settings_.SetRemotePhones(phones)) {
        return "The paired phones cannot be kept in " + settings_.Where() + " (" + *why +
               "): the change holds until Brinecount closes.";
    }
    return std::nullopt;
}

void PhoneRemote::Heard(PhoneNews news, const std::string& name) {
    if (!On()) {
        return;
    }
    // Any news saves the list, not just a pairing; news of another kind stays silent unless the
    // saving fails.
    std::optional<std::string> unkept = Keep(endpoint_->KeptPhones());
    if (news == PhoneNews::Paired) {
        dialogs_.ShowNote("A phone is paired: \u201c" + name +
                          "\u201d. Paired phones\u2026 in the menu renames or forgets it." +
                          (unkept ? "\n" + *unkept : ""));
    } else if (unkept) {
        dialogs_.ShowNote(*unkept);
    }
}

void PhoneRemote::Follow() {
    if (!On()) {
        return;
    }
    std::string fields = LiveFeed::FieldsOf(tally_, face_);
    // The fields are compared without the version, which would make every state look new.
    if (fields == published_) {
        return;
    }
    published_ = std::move(fields);
    endpoint_->Publish(FeedStateJson(++version_, published_));
}

}  // namespace brine
