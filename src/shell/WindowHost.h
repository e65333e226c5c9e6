// What the shell needs of a window beyond its controls (FormControls): the error box and notes,
// timers, its look and place on the desktop, its two dialogs and the desktop's services. Each
// window implements it once; the rules that use it live in the shell.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/PlayerSettings.h"
#include "shell/WindowPlace.h"

namespace brine {

// A passing note's size, in the desktop's pixels.
struct NoteSize {
    int width = 0;
    int height = 0;
    bool operator==(const NoteSize&) const = default;
};

enum class ShellTimer {
    Poll,        // every second, the poll of the data file
    EarlyPoll,   // once, when content still settling may be taken
    TapRelease,  // once, when a tapped action's button is let go
    PlaceSave,   // once, when a moved window has come to rest
    FeedSecret,  // every second while the live feed is on, its secret read again
    FeedRetry,   // every second while the live feed waits for its port
};

class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // The error box (error icon, caption "Brinecount"): returns once the player closed it.
    // Ticks, keys and requests may arrive meanwhile.
    virtual void ShowErrorBox(const std::string& text) = 0;
    // A note that leaves the tally going: shown without waiting for it to be read.
    virtual void ShowNote(const std::string& text) = 0;
    // A note that takes no click and goes away by itself after `shown`, beside the tally, of
    // the size the core gave it (PassingNotes): its text in the form's font at
    // kNoteFontPixelHeight, wrapped at kNoteTextWidth, within its margins.
    virtual void ShowPassingNote(const std::string& text, NoteSize size,
                                 std::chrono::milliseconds shown) = 0;

    // Whether the desktop has a tray the tally's icon can stand in now.
    virtual bool HasTray() const = 0;
    // Puts the tally's icon in the tray, or takes it away; told again while shown when its menu
    // changed entries. Its menu is the shell's TrayMenu, and what the player does with it goes
    // to TrayClicked and Choose.
    virtual void ShowTrayIcon(bool shown) = 0;
    // Brings the tally above the other windows without taking the keyboard from the one that
    // has it.
    virtual void RaiseTally() = 0;

    // Calls `due` after `interval`, again and again when `repeat`; starting a timer again
    // replaces what it was set to.
    virtual void StartTimer(ShellTimer timer, std::chrono::milliseconds interval, bool repeat,
                            std::function<void()> due) = 0;
    virtual void StopTimer(ShellTimer timer) = 0;

    // The window's whole look (TallyLook): stay on top, opacity, zoom, whether it takes the
    // mouse (while not, every click, wheel and hover on it reaches the window below; it stays
    // on top and painted either way) and a place to move to.
    virtual void ApplyLook(const WindowLook& look) = 0;
    // The client area's top left on the desktop (none while minimised).
    virtual std::optional<ScreenPoint> Place() const = 0;
    // The desktop's screens, as rectangles of the desktop.
    virtual std::vector<ScreenRect> Screens() const = 0;

    // The template dialog: `prompt` above a field holding `current`; none when cancelled.
    virtual std::optional<std::u16string> AskTemplate(const std::u16string& prompt,
                                                      const std::u16string& current) = 0;
    // The hotkey dialog: a field per action holding its key; none when cancelled. It closes
    // only when `refusal` gives none for the keys chosen, and shows what it gives.
    using HotkeyRefusal = std::function<std::optional<std::string>(const HotkeyTexts& keys)>;
    virtual std::optional<HotkeyTexts> AskHotkeys(const HotkeyTexts& current,
                                                  const HotkeyRefusal& refusal) = 0;

    // A dialog titled `title` that shows `prompt` above a field holding `text`, for the player
    // to copy; returns once it is closed.
    virtual void ShowCopyText(std::string_view title, const std::string& prompt,
                              const std::string& text) = 0;
    // Runs `task` on the window's thread, soon; from any thread. A task posted after the window
    // closed is dropped.
    virtual void RunOnWindow(std::function<void()> task) = 0;

    // Opens a folder, or a page, the way the desktop opens it.
    virtual void OpenPath(const std::string& path) = 0;
    virtual void ShowAbout(const std::string& text) = 0;
    virtual void Quit() = 0;
};

}  // namespace brine
