/*
 * Turns key chords into X keycodes, grabs them on the root window and reports their presses and
 * releases. Resolve finds the keycode in the server's mapping, Grab claims it and records it in
 * grabbed_, and nativeEventFilter then matches the events Qt hands over against that record, with
 * down_ remembering which keys are held. Without an X connection connection_ stays null, Resolve
 * finds nothing and no filter is installed, so Grab is to be called only with a key that Resolve
 * returned.
 */
#include "app/X11Hotkeys.h"

#include <xcb/xcb.h>
// xkb.h names a field `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QGuiApplication>
#include <array>
#include <cstdlib>

#include <QKeySequence>
#include "app/X11KeySymbol.h"

#include "action/KeyChord.h"

namespace brine {

namespace {

// Caps Lock (Lock) and Num Lock (Mod2) in every combination, so that either being on does not
// turn a hotkey off.
constexpr std::array<std::uint16_t, 4> kLockStates{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                   XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

}  // namespace

X11Hotkeys::X11Hotkeys() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    connection_ = x11->connection();
    // Grabs are made on the first screen's root, and nativeEventFilter compares each key event's
    // window with it.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // A held key then repeats as presses alone, without a release between them, so a hold is
    // told from a second press.
    xcb_discard_reply(
        connection_,
        xcb_xkb_use_extension(connection_, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION).sequence);
    xcb_discard_reply(connection_, xcb_xkb_per_client_flags(
                                       connection_, XCB_XKB_ID_USE_CORE_KBD,
                                       XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                       XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0)
                                       .sequence);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

std::string X11Hotkeys::Unavailable() const {
    if (connection_ != nullptr) {
        return {};
    }
    return "Hotkeys work in an X11 session only (under Wayland, start Brinecount with "
           "QT_QPA_PLATFORM=xcb, or bind your desktop's keys to brinecount --send).";
}

X11Hotkeys::~X11Hotkeys() {
    ReleaseAll();
    if (connection_ != nullptr && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

std::vector<std::uint8_t> X11Hotkeys::Keycodes(std::uint32_t keysym) const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Both ends count: keycodes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
    std::vector<std::uint8_t> codes;
    if (reply == nullptr) {
        return codes;
    }
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perCode = reply->keysyms_per_keycode;
    // The first two columns: the key alone and with Shift (the keypad's digits sit there).
    for (int code = 0; code < count; ++code) {
        for (int column = 0; column < perCode && column < 2; ++column) {
            // The reply is one flat row of perCode symbols per keycode: with 7 per code and a
            // lowest keycode of 8, index 210 is the first column of keycode 38.
            if (keysyms[code * perCode + column] == keysym) {
                codes.push_back(static_cast<std::uint8_t>(setup->min_keycode + code));
                // One entry per keycode, even if both columns hold the symbol.
                break;
            }
        }
    }
    std::free(reply);
    return codes;
}

bool X11Hotkeys::GrabKey(std::uint8_t keycode, std::uint16_t modifiers) {
    // X matches a grab's modifiers exactly, so Control (0x4) needs four grabs: 0x4, 0x6, 0x14 and
    // 0x16. The checked request waits for the server's answer, and a refusal takes back the ones
    // already made, so a key is held in all lock states or none.
    for (std::size_t i = 0; i < kLockStates.size(); ++i) {
        xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_grab_key_checked(connection_, 0, root_, modifiers | kLockStates[i],
                                              keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (error != nullptr) {
            std::free(error);
            for (std::size_t undo = 0; undo < i; ++undo) {
                xcb_ungrab_key(connection_, keycode, root_, modifiers | kLockStates[undo]);
            }
            return false;
        }
    }
    return true;
}

void X11Hotkeys::UngrabKey(std::uint8_t keycode, std::uint16_t modifiers) {
    for (const std::uint16_t lock : kLockStates) {
        xcb_ungrab_key(connection_, keycode, root_, modifiers | lock);
    }
}

std::optional<SystemKey> X11Hotkeys::Resolve(const KeyChord& chord) const {
    if (connection_ == nullptr) {
        return std::nullopt;
    }
    const QKeySequence key =
        QKeySequence::fromString(QString::fromStdString(chord.Text()), QKeySequence::PortableText);
    if (key.isEmpty()) {
        return std::nullopt;
    }
    const X11KeySymbol symbol = X11KeySymbol::Of(key[0]);
    // Symbol 0 also fills the empty slots of the mapping, so looking it up would match unrelated
    // keys.
    const std::vector<std::uint8_t> codes =
        symbol.keysym == 0 ? std::vector<std::uint8_t>{} : Keycodes(symbol.keysym);
    if (codes.empty()) {
        return std::nullopt;
    }
    // Several keycodes may carry the symbol; the lowest is taken.
    return SystemKey{codes.front(), symbol.modifiers};
}

bool X11Hotkeys::Grab(SystemKey key, PlayerAction action) {
    const auto keycode = static_cast<std::uint8_t>(key.code);
    const auto modifiers = static_cast<std::uint16_t>(key.modifiers);
    if (!GrabKey(keycode, modifiers)) {
        return false;
    }
    // Recorded only once all four grabs hold, since ReleaseAll ungrabs what is listed here.
    grabbed_.push_back({keycode, modifiers, action});
    xcb_flush(connection_);
    return true;
}

void X11Hotkeys::ReleaseAll() {
    if (connection_ == nullptr) {
        return;
    }
    for (const Grabbed& grab : grabbed_) {
        UngrabKey(grab.keycode, grab.modifiers);
    }
    grabbed_.clear();
    // A key still down is forgotten too, so its later release delivers nothing.
    down_.clear();
    xcb_flush(connection_);
}

bool X11Hotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by a client; without it the type can be compared.
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != root_) {
        return false;
    }
    if (type == XCB_KEY_PRESS) {
        // Looked up by keycode alone, before the modifiers, so a repeat keeps its action even when
        // the modifiers have changed since the first press.
        if (const auto held = down_.find(key->detail); held != down_.end()) {
            Deliver(held->second, true);  // a repeat while held: the shell counts it once
            return true;
        }
        for (const Grabbed& grab : grabbed_) {
            // Control with Num Lock on arrives as 0x14; masked with 0x4d it is 0x4, which matches
            // a binding on Control alone.
            if (grab.keycode == key->detail && grab.modifiers == (key->state & kBindingModifiers)) {
                down_[key->detail] = grab.action;
                Deliver(grab.action, true);
                return true;
            }
        }
        return true;
    }
    // The modifiers may already be up when the key is let go.
    const auto held = down_.find(key->detail);
    if (held != down_.end()) {
        const PlayerAction action = held->second;
        down_.erase(held);
        Deliver(action, false);
    }
    return true;
}

}  // namespace brine
