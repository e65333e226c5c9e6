// Hotkeys that work while the game has the keyboard: each bound key is grabbed on the X
// server's root window, so its presses come here whichever window is active.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/PlayerSettings.h"

struct xcb_connection_t;

namespace brine {

class X11Hotkeys : public QAbstractNativeEventFilter {
  public:
    // Called when a bound key goes down (pressed) and when it comes up again. Holding a key
    // down calls it once, however long the key is held.
    using Handler = std::function<void(PlayerAction action, bool pressed)>;

    // None when the window does not run on X11.
    static std::unique_ptr<X11Hotkeys> Create(Handler handler);

    X11Hotkeys(xcb_connection_t* connection, Handler handler);
    ~X11Hotkeys() override;
    X11Hotkeys(const X11Hotkeys&) = delete;
    X11Hotkeys& operator=(const X11Hotkeys&) = delete;

    // Grabs the bound keys in place of the ones grabbed before. Returns one line for each key
    // that does not work, naming the key, its action and why.
    QStringList Grab(const HotkeyBindings& bindings);
    void ReleaseAll();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    struct Grabbed {
        std::uint8_t keycode;
        std::uint16_t modifiers;
        PlayerAction action;
    };

    xcb_connection_t* connection_;
    std::uint32_t root_;
    Handler handler_;
    std::vector<Grabbed> grabbed_;
    std::map<std::uint8_t, PlayerAction> down_;  // keycode of each bound key held down

    std::vector<std::uint8_t> Keycodes(std::uint32_t keysym) const;
    // Grabs with every state of Caps Lock and Num Lock; false when another client has it.
    bool GrabKey(std::uint8_t keycode, std::uint16_t modifiers);
    void UngrabKey(std::uint8_t keycode, std::uint16_t modifiers);
};

}  // namespace brine
