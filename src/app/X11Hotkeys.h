// Hotkeys that work while the game has the keyboard: each bound key is grabbed on the X
// server's root window, so its presses come here whichever window is active. The key back-end
// of the Linux window; where the window does not run on X11 it binds nothing and says why.
#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "shell/KeyBackend.h"

struct xcb_connection_t;

namespace brine {

class X11Hotkeys : public QAbstractNativeEventFilter, public KeyBackend {
  public:
    // On the application's X connection, if it has one.
    X11Hotkeys();
    ~X11Hotkeys() override;
    X11Hotkeys(const X11Hotkeys&) = delete;
    X11Hotkeys& operator=(const X11Hotkeys&) = delete;

    std::string Unavailable() const override;
    std::optional<SystemKey> Resolve(const KeyChord& chord) const override;
    bool Grab(SystemKey key, PlayerAction action) override;
    void ReleaseAll() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    struct Grabbed {
        std::uint8_t keycode;
        std::uint16_t modifiers;
        PlayerAction action;
    };

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::vector<Grabbed> grabbed_;
    std::map<std::uint8_t, PlayerAction> down_;  // keycode of each bound key held down

    std::vector<std::uint8_t> Keycodes(std::uint32_t keysym) const;
    // Grabs with every state of Caps Lock and Num Lock; false when another client has it.
    bool GrabKey(std::uint8_t keycode, std::uint16_t modifiers);
    void UngrabKey(std::uint8_t keycode, std::uint16_t modifiers);
};

}  // namespace brine
