// What the shell asks of the Linux window beyond its face (WindowHost): its look and place, the
// tray icon, the error box, notes and dialogs, the desktop's facts and the window's timers.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/TrayView.h"
#include "shell/WindowHost.h"

class QTimer;
class QWidget;

namespace brine {

class FormHost : public WindowHost {
  public:
    // The window's look is its own but the zoom, which `zoom` applies to its face.
    using Zoom = std::function<void(int zoom)>;
    FormHost(QWidget& form, Zoom zoom);
    ~FormHost() override;

    // Where the error boxes' texts go; by default a modal box with the error icon.
    using BoxPresenter = std::function<void(const QString& text)>;
    void SetBoxPresenter(BoxPresenter presenter) { presentBox_ = std::move(presenter); }

    void ShowErrorBox(const std::string& text) override;
    void ShowNote(const std::string& text) override;
    void ShowPassingNote(const std::string& text, NoteSize size,
                         std::chrono::milliseconds shown) override;
    bool HasTray() const override { return TrayView::Available(); }
    void ShowTrayIcon(bool shown) override;
    void RaiseTally() override;
    // Where the tray icon's menu and clicks go, once the shell exists.
    void SetTrayHandlers(TrayView::Handlers handlers);
    void StartTimer(ShellTimer timer, std::chrono::milliseconds interval, bool repeat,
                    std::function<void()> due) override;
    void StopTimer(ShellTimer timer) override;
    bool TimerActive(ShellTimer timer) const;
    void ApplyLook(const WindowLook& look) override;
    std::optional<ScreenPoint> Place() const override;
    std::vector<ScreenRect> Screens() const override;
    std::optional<std::u16string> AskTemplate(const std::u16string& prompt,
                                              const std::u16string& current) override;
    std::optional<HotkeyTexts> AskHotkeys(const HotkeyTexts& current,
                                          const HotkeyRefusal& refusal) override;
    void ShowCopyText(std::string_view title, const std::string& prompt,
                      const std::string& text) override;
    void RunOnWindow(std::function<void()> task) override;
    void OpenPath(const std::string& path) override;
    void ShowAbout(const std::string& text) override;
    std::optional<std::string> ShowPairing(const PixelPicture& code, const std::string& prompt,
                                           const std::string& address,
                                           const std::vector<std::string>& addresses,
                                           const std::string& chosen) override;
    std::optional<PhoneChoice> AskPhones(const std::vector<PhoneRow>& rows) override;
    void Quit() override;

    // Each time the window shows, at its first paint: whether it takes clicks is set anew on it.
    void Shown();

  private:
    QWidget& form_;
    WindowLook look_;  // the core's, as last given: set again on the window as it shows

    void ApplyClicks();
    Zoom zoom_;
    BoxPresenter presentBox_;
    std::unique_ptr<TrayView> tray_;
    bool everShown_ = false;
    struct PendingNote {
        std::string text;
        NoteSize size;
        std::chrono::milliseconds shown;
    };
    std::optional<PendingNote> pendingNote_;
    // What of each screen the panels leave free.
    std::vector<ScreenRect> WorkAreas() const;
    std::vector<ScreenRect> ScreensOf(bool workAreas) const;
    struct Timer;
    std::map<ShellTimer, std::unique_ptr<Timer>> timers_;
};

}  // namespace brine
