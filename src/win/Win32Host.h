// What the shell asks of the Windows window beyond its face (WindowHost): its look and place, the
// tray icon, the error box, notes and dialogs, the desktop's facts and the window's timers.
#pragma once

#include <windows.h>

#include <functional>
#include <map>

#include "shell/WindowHost.h"
#include "win/NotifyIcon.h"
#include "win/WindowTasks.h"

namespace brine {

class Win32Look;

class Win32Host : public WindowHost {
  public:
    // The window and its look, once both are made.
    void Attach(HWND window, Win32Look& look);
    // Runs the shell's timer of that id, if it is one; false for any other timer.
    bool TimerDue(UINT_PTR id);

    void ShowErrorBox(const std::string& text) override;
    void ShowNote(const std::string& text) override;
    void ShowPassingNote(const std::string& text, NoteSize size,
                         std::chrono::milliseconds shown) override;
    bool HasTray() const override { return NotifyIcon::Available(); }
    void ShowTrayIcon(bool shown) override { tray_.Show(shown); }
    void RaiseTally() override;
    NotifyIcon& Tray() { return tray_; }
    void StartTimer(ShellTimer timer, std::chrono::milliseconds interval, bool repeat,
                    std::function<void()> due) override;
    void StopTimer(ShellTimer timer) override;
    void ApplyLook(const WindowLook& look) override;
    std::optional<ScreenPoint> Place() const override;
    std::vector<ScreenRect> Screens() const override;
    std::optional<std::u16string> AskTemplate(const std::u16string& prompt,
                                              const std::u16string& current) override;
    std::optional<HotkeyTexts> AskHotkeys(const HotkeyTexts& current,
                                          const HotkeyRefusal& refusal) override;
    void ShowCopyText(std::string_view title, const std::string& prompt,
                      const std::string& text) override;
    // Queued for the window, which drains the queue at its message (WindowTasks).
    void RunOnWindow(std::function<void()> task) override { tasks_.Post(std::move(task)); }
    WindowTasks& Tasks() { return tasks_; }
    void OpenPath(const std::string& path) override;
    void ShowAbout(const std::string& text) override;
    std::optional<std::string> ShowPairing(const PixelPicture& code, const std::string& prompt,
                                           const std::string& address,
                                           const std::vector<std::string>& addresses,
                                           const std::string& chosen) override;
    std::optional<PhoneChoice> AskPhones(const std::vector<PhoneRow>& rows) override;
    void Quit() override;

  private:
    struct Timer {
        bool repeat = false;
        std::function<void()> due;
    };

    HWND window_ = nullptr;
    Win32Look* look_ = nullptr;
    std::map<UINT_PTR, Timer> timers_;
    NotifyIcon tray_;
    WindowTasks tasks_;
};

}  // namespace brine
