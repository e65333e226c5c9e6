// The Brinecount window on Windows: every control of the form's table at its place, drawn as
// one face; the press convention of the picture buttons; the two vessel lists; the error box;
// the one-second timer. The window stays on top and never takes the keyboard from the game.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ErrorShowing.h"
#include "battle/Tally.h"
#include "command/HeldKeys.h"
#include "command/PlayerAction.h"
#include "command/PollFollowUp.h"
#include "io/FormControls.h"
#include "io/FormLayout.h"
#include "io/Win32FileStore.h"
#include "win/PipeRoute.h"
#include "win/PixelPicture.h"
#include "win/WindowsHotkeys.h"
#include "win/WindowsSettings.h"

namespace brine {

class Win32Form : public FormControls {
  public:
    Win32Form();
    ~Win32Form() override;
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;

    // Makes the window (not yet shown) and takes the current folder as the working folder.
    bool Create(HINSTANCE instance);
    // The start-up sequence, then the window is shown; an error ends the start-up and is shown
    // in the error box, and the timer then stays off.
    void FormShow();
    HWND Window() const { return window_; }

    // The whole face enlarged ×1, ×2 or ×3, pixel for pixel, on top of the display's own
    // whole scale.
    void SetZoom(int zoom);

    // The display's scale for its dots per inch, rounded to a whole factor as on Linux (150 %
    // and above to ×2), so the face is never stretched by a fraction and blurred.
    static int WholeScaleFor(UINT dpi);

    Tally& Core() { return core_; }

    // FormControls
    void SetCaption(LabelId label, const std::string& text) override;
    std::string Caption(LabelId label) const override;
    void SetPictureVisible(PictureId picture, bool visible) override;
    void AssignPicture(PictureId target, PictureId source) override;
    void LoadPicture(PictureId target, const std::string& path) override;
    void CopyRect(PictureId target, PixelRect to, PictureId source, PixelRect from) override;
    void SetShape(ShapeId shape, int height, int top) override;
    void ClearList(ListId list) override;
    void AppendToList(ListId list, const std::string& entry) override;
    int ListCount(ListId list) const override;
    int FindInList(ListId list, const std::string& text) const override;
    int ListPosition(ListId list) const override;
    void SetListPosition(ListId list, int position) override;
    std::string ListText(ListId list) const override;
    void Present() override;
    void OfferText(const std::string& text) override;

  private:
    struct Picture {
        const ControlSpec* spec = nullptr;
        PixelPicture picture;
        bool visible = true;  // the control itself
        bool shown = true;    // its picture (a pressed button hides it)
    };
    struct Label {
        const ControlSpec* spec = nullptr;
        std::string text;
        HFONT font = nullptr;
    };
    struct List {
        HWND window = nullptr;
        std::vector<std::string> entries;  // the bytes each entry was made from
        HBRUSH brush = nullptr;
        Colour colour{};
    };

    WindowsSettings settings_;
    Win32FileStore store_;
    Tally core_;
    HWND window_ = nullptr;
    HFONT listFont_ = nullptr;
    std::array<Picture, 23> pictures_{};
    std::array<Label, 4> labels_{};
    std::array<PixelRect, 2> shapes_{};
    std::array<Colour, 2> shapeColours_{};
    std::array<List, 2> lists_{};
    PixelPicture face_;
    std::list<std::wstring> hints_;  // the tooltip control keeps pointers into these
    HWND tips_ = nullptr;
    int zoom_ = 1;          // the factor the face is drawn at: the player's zoom × the display's
    int playerZoom_ = 1;    // as chosen in the menu
    int displayScale_ = 1;  // WholeScaleFor the window's display
    std::optional<PictureId> pressed_;
    int openBoxes_ = 0;
    // While an action of the command route runs: its client, told a failure before the box.
    PipeRoute::Client* failureClient_ = nullptr;
    bool failed_ = false;
    bool polling_ = false;  // the start-up completed and the timer runs
    PollFollowUp followUp_;
    ErrorShowing errorShowing_;
    std::unique_ptr<WindowsHotkeys> hotkeys_;
    HeldKeys heldKeys_;
    bool placed_ = false;  // shown, so a move is the player's

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);

    void CreateControls();
    void AddHints();
    // The menu of a right click outside the buttons, and what its entries do.
    void ShowMenu(POINT at);
    void ApplyStayOnTop();
    void ApplyOpacity();
    // Sizes the window, its lists and hints for the zoom and the display's scale.
    void ApplyScale();
    // Opens where the player left the window, when that place is on a screen now.
    void RestorePosition();
    void SavePosition();
    // Registers the bound keys; one line for each key that does nothing.
    std::string RegisterHotkeys();
    void EditHotkeys();
    void EditTemplate();
    void Note(const std::string& text);
    // An action's button pressed and released, as a click, a hotkey and --send do it; the
    // re-read has no button and runs on the release.
    void PressAction(PlayerAction action);
    void ReleaseAction(PlayerAction action);
    void OnHotkey(WPARAM id);
    void CheckKeysUp();
    // Keeps the battle in %LOCALAPPDATA%\Brinecount while the setting says so; turned off,
    // the kept battle is removed.
    void ApplyBattleKeeping();
    void Paint(HDC target);
    void Invalidate(const PixelRect& area);
    // Where an area of the face is in the window, at the zoom it is drawn at.
    RECT OnWindow(const PixelRect& area) const;
    Picture& PictureOf(PictureId id) { return pictures_[static_cast<std::size_t>(id)]; }
    List& ListOf(ListId id) { return lists_[static_cast<std::size_t>(id)]; }
    const List& ListOf(ListId id) const { return lists_[static_cast<std::size_t>(id)]; }

    // The button under a point of the face, the topmost first; none over no button.
    std::optional<PictureId> ButtonAt(int x, int y) const;
    void ButtonDown(PictureId id);
    void ButtonUp(PictureId id);
    bool OverLabel4(int x, int y) const;

    // Runs a handler; an error ends it and is shown in the error box.
    void Run(const std::function<void()>& handler);
    void ShowError(const std::string& errorText);
    void Timer1Timer();
    // After every poll: arms the early poll, answers the re-reads that wait for the file.
    void FollowUpPoll();
};

}  // namespace brine
