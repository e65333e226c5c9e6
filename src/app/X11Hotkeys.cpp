#include "app/X11Hotkeys.h"

#include <xcb/xcb.h>
// xkb.h names a field `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QGuiApplication>
#include <array>
#include <cstdlib>

#include "app/X11KeySymbol.h"
#include "command/KeyChord.h"

namespace brine {

namespace {

// Caps Lock (Lock) and Num Lock (Mod2) in every combination, so that either being on does not
// turn a hotkey off.
constexpr std::array<std::uint16_t, 4> kLockStates{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                   XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

QString Problem(const QKeySequence& key, PlayerAction action, HotkeyFault fault) {
    return QString::fromStdString(
        HotkeyProblem(key.toString(QKeySequence::NativeText).toStdString(), action, fault));
}

}  // namespace

std::unique_ptr<X11Hotkeys> X11Hotkeys::Create(Handler handler) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return nullptr;
    }
    return std::make_unique<X11Hotkeys>(x11->connection(), std::move(handler));
}

X11Hotkeys::X11Hotkeys(xcb_connection_t* connection, Handler handler)
    : connection_(connection),
      root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
      handler_(std::move(handler)) {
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

X11Hotkeys::~X11Hotkeys() {
    ReleaseAll();
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

std::vector<std::uint8_t> X11Hotkeys::Keycodes(std::uint32_t keysym) const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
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
            if (keysyms[code * perCode + column] == keysym) {
                codes.push_back(static_cast<std::uint8_t>(setup->min_keycode + code));
                break;
            }
        }
    }
    std::free(reply);
    return codes;
}

bool X11Hotkeys::GrabKey(std::uint8_t keycode, std::uint16_t modifiers) {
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

QStringList X11Hotkeys::Grab(const HotkeyBindings& bindings) {
    ReleaseAll();
    QStringList problems;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        const QKeySequence& key = bindings[IndexOf(info.action)];
        if (key.isEmpty()) {
            continue;
        }
        const X11KeySymbol symbol = X11KeySymbol::Of(key[0]);
        const std::vector<std::uint8_t> codes =
            symbol.keysym == 0 ? std::vector<std::uint8_t>{} : Keycodes(symbol.keysym);
        if (codes.empty()) {
            problems << Problem(key, info.action, HotkeyFault::NotOnKeyboard);
            continue;
        }
        bool taken = false;
        for (const Grabbed& other : grabbed_) {
            taken =
                taken || (other.keycode == codes.front() && other.modifiers == symbol.modifiers);
        }
        if (taken) {
            problems << Problem(key, info.action, HotkeyFault::BoundTwice);
            continue;
        }
        if (!GrabKey(codes.front(), symbol.modifiers)) {
            problems << Problem(key, info.action, HotkeyFault::HeldElsewhere);
            continue;
        }
        grabbed_.push_back({codes.front(), symbol.modifiers, info.action});
    }
    xcb_flush(connection_);
    return problems;
}

void X11Hotkeys::ReleaseAll() {
    for (const Grabbed& grab : grabbed_) {
        UngrabKey(grab.keycode, grab.modifiers);
    }
    grabbed_.clear();
    down_.clear();
    xcb_flush(connection_);
}

bool X11Hotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != root_) {
        return false;
    }
    if (type == XCB_KEY_PRESS) {
        if (down_.contains(key->detail)) {
            return true;  // the key repeats while held
        }
        for (const Grabbed& grab : grabbed_) {
            if (grab.keycode == key->detail && grab.modifiers == (key->state & kBindingModifiers)) {
                down_[key->detail] = grab.action;
                handler_(grab.action, true);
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
        handler_(action, false);
    }
    return true;
}

}  // namespace brine
