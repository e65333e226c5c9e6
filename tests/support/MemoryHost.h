// A window host that records what the shell asked of it; timers fire when a test says so.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/WindowHost.h"

namespace brine::test {

// Requests from the shell end up in plain fields that a test reads afterwards, and dialogs answer
// at once from fields the test filled beforehand. Work that a real window would do later, timer
// callbacks and posted tasks, is only stored here; it runs on the caller's thread when the test
// calls Fire or RunPosted.
class MemoryHost : public WindowHost {
  public:
    struct Timer {
        std::chrono::milliseconds interval{0};
        bool repeat = false;
        bool running = false;
        std::function<void()> due;
    };

    std::vector<std::string> boxes;
    std::vector<std::string> notes;
    // Runs while an error box is open, before it is closed.
    std::function<void(const std::string& text)> whileBoxOpen;
    std::map<ShellTimer, Timer> timers;
    std::optional<WindowLook> look;
    std::optional<ScreenPoint> place;
    std::vector<ScreenRect> screens{{0, 0, 1920, 1080}};
    std::optional<std::u16string> typedTemplate;
    std::u16string templatePrompt;
    std::optional<HotkeyTexts> chosenKeys;
    std::vector<std::string> opened;
    std::vector<std::string> abouts;
    bool quit = false;

    // Runs a timer's callback once; a one-shot stops.
    void Fire(ShellTimer timer) {
        // The timer must have an entry, or at() throws. The running flag is not consulted, so a
        // stopped timer that still has its callback can be fired too; a test that cares asks
        // Running first.
        Timer& t = timers.at(timer);
        if (!t.repeat) {
            // Cleared before the callback runs, so that a one-shot which starts itself again from
            // its callback is left running.
            t.running = false;
        }
        // Runs a copy because the callback may call StartTimer for this same timer, which
        // overwrites the stored function while it would still be executing.
        const std::function<void()> due = t.due;
        due();
    }
    bool Running(ShellTimer timer) const {
        const auto t = timers.find(timer);
        return t != timers.end() && t->second.running;
    }

    void ShowErrorBox(const std::string& text) override {
        // Recorded before the hook runs, so the hook already finds this text as the last entry of
        // boxes.
        boxes.push_back(text);
        if (whileBoxOpen) {
            whileBoxOpen(text);
        }
    }
    void ShowNote(const std::string& text) override { notes.push_back(text); }
    std::vector<std::string> passingNotes;
    std::vector<NoteSize> passingNoteSizes;
    void ShowPassingNote(const std::string& text, NoteSize size,
                         std::chrono::milliseconds) override {
        passingNotes.push_back(text);
        passingNoteSizes.push_back(size);
    }
    bool takesClicks = true;  // as the last look had it
    bool tray = false;
    bool HasTray() const override { return tray; }
    bool trayIcon = false;
    int trayTold = 0;  // how often the icon was shown, hidden or told its menu changed
    void ShowTrayIcon(bool shown) override {
        trayIcon = shown;
        ++trayTold;
    }
    int raised = 0;
    void RaiseTally() override { ++raised; }
    void StartTimer(ShellTimer timer, std::chrono::milliseconds interval, bool repeat,
                    std::function<void()> due) override {
        // Starting a timer that is already running replaces its interval, its repeat flag and its
        // callback.
        timers[timer] = Timer{interval, repeat, true, std::move(due)};
    }
    // The entry and its callback stay in the map; only the flag changes. A timer that was never
    // started gets an entry here, and Running still answers false for it.
    void StopTimer(ShellTimer timer) override { timers[timer].running = false; }
    std::vector<WindowLook> looks;  // each look applied, in order
    void ApplyLook(const WindowLook& l) override {
        look = l;
        looks.push_back(l);
        takesClicks = l.takesClicks;
        // A look without a place leaves the last known one, so Place() goes on reporting where the
        // window was put before.
        if (l.place) {
            place = l.place;
        }
    }
    std::optional<ScreenPoint> Place() const override { return place; }
    std::vector<ScreenRect> Screens() const override { return screens; }
    std::optional<std::u16string> AskTemplate(const std::u16string& prompt,
                                              const std::u16string&) override {
        templatePrompt = prompt;
        // Not used up by the call: the same answer is given each time until the test changes it,
        // unlike pairingChoice and phoneChoice.
        return typedTemplate;
    }
    bool askedHotkeys = false;
    HotkeyRefusal hotkeyRefusal;  // what the dialog was given to check its keys by
    std::optional<HotkeyTexts> AskHotkeys(const HotkeyTexts&,
                                          const HotkeyRefusal& refusal) override {
        askedHotkeys = true;
        // Kept so that a test can call the check itself after the dialog has returned.
        hotkeyRefusal = refusal;
        return chosenKeys;
    }
    struct CopyText {
        std::string title, prompt, text;
    };
    std::vector<CopyText> copyTexts;
    void ShowCopyText(std::string_view title, const std::string& prompt,
                      const std::string& text) override {
        copyTexts.push_back({std::string(title), prompt, text});
    }
    struct Pairing {
        PixelPicture code;
        std::string prompt;
        std::string address;
        std::vector<std::string> addresses;
        std::string chosen;
    };
    std::vector<Pairing> pairings;
    std::optional<std::string> pairingChoice;  // what the next pairing dialog returns
    std::optional<std::string> ShowPairing(const PixelPicture& code, const std::string& prompt,
                                           const std::string& address,
                                           const std::vector<std::string>& addresses,
                                           const std::string& chosen) override {
        pairings.push_back({code, prompt, address, addresses, chosen});
        // The choice serves one dialog and is then cleared, so a shell that shows the dialog again
        // after a choice gets nullopt the second time instead of looping on the same answer.
        return std::exchange(pairingChoice, std::nullopt);
    }
    std::vector<std::vector<PhoneRow>> phoneLists;
    std::optional<PhoneChoice> phoneChoice;  // what the next Paired phones dialog returns
    std::optional<PhoneChoice> AskPhones(const std::vector<PhoneRow>& rows) override {
        phoneLists.push_back(rows);
        return std::exchange(phoneChoice, std::nullopt);
    }
    // Tasks posted for the window's thread, run when a test says so (RunPosted).
    std::vector<std::function<void()>> posted;
    void RunOnWindow(std::function<void()> task) override { posted.push_back(std::move(task)); }
    void RunPosted() {
        // The list is taken out before the loop, because a task may post another and growing the
        // vector being walked would invalidate the loop. A task posted meanwhile lands in the
        // emptied list and waits for the next RunPosted.
        for (const std::function<void()>& task : std::exchange(posted, {})) {
            task();
        }
    }
    void OpenPath(const std::string& path) override { opened.push_back(path); }
    void ShowAbout(const std::string& text) override { abouts.push_back(text); }
    void Quit() override { quit = true; }
};

}  // namespace brine::test
