// The Brinecount window on Windows: the window and its dispatch. It copies the parts of the
// core's picture of the face that changed to the screen (through one screen sheet), and the two
// lists are windows of their own that mirror the face's; what else the shell asks of a window
// is its host's. What the player does is reported to the shell, which runs it; the form decides
// no rule and holds no state the core reads.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Tally.h"
#include "face/Face.h"
#include "face/FaceCanvas.h"
#include "face/FaceScreen.h"
#include "io/NativeCrypto.h"
#include "io/PlayerPlaces.h"
#include "shell/PlayerShell.h"
#include "shell/TallyParts.h"
#include "win/FaceAccessible.h"
#include "win/GdiTextPainter.h"
#include "win/ScreenSheet.h"
#include "win/VesselLists.h"
#include "win/Win32Host.h"
#include "win/Win32Look.h"
#include "win/WindowsAnnouncer.h"
#include "win/WindowsCueSpeaker.h"
#include "win/WindowsDesktop.h"
#include "win/WindowsHotkeys.h"
#include "win/WindowsPictures.h"

namespace brine {

class Win32Form : public FaceScreen {
  public:
    // Over the launch's file store, places and line break: the core is made of them and the
    // window's own pieces.
    Win32Form(FileStore& store, PlayerPlaces& places, std::string_view lineBreak);
    ~Win32Form() override;
    Win32Form(const Win32Form&) = delete;
    Win32Form& operator=(const Win32Form&) = delete;

    // Makes the window (not yet shown) working in `workDir`.
    bool Create(HINSTANCE instance, const std::string& workDir);
    // The start-up sequence, then the window is shown; an error ends the start-up and is shown
    // in the error box, and the poll then stays off.
    void FormShow();
    HWND Window() const { return window_; }
    PlayerShell& Shell() { return shell_; }

    // FaceScreen
    void Invalidate(PixelRect area) override;
    void PaintNow() override;
    void ListChanged(ListId list, ListEdit edit) override;
    void OfferText(const std::string& text) override;

  private:
    WindowsPictures pictures_;
    WindowsHotkeys hotkeys_;
    WindowsCueSpeaker speaker_;
    NativeCrypto crypto_;
    GdiTextPainter letters_;
    TallyParts parts_;
    Face& face_;
    Tally& core_;
    Win32Host host_;
    WindowsDesktop desktop_;
    WindowsAnnouncer announcer_;
    PlayerShell& shell_;
    HWND window_ = nullptr;
    std::unique_ptr<Win32Look> look_;
    FaceAccessible* accessible_ = nullptr;  // the window's reference
    FaceCanvas& canvas_;
    ScreenSheet sheet_;
    VesselLists lists_;
    bool placed_ = false;  // shown, so a move is the player's

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    // A mouse message from the tray icon.
    void TrayMessage(UINT mouse);
    // WM_GETOBJECT: the client area's accessible object, for the client that asks.
    LRESULT AccessibleObject(WPARAM w, LPARAM l);
    // Copies the part of the face's picture that `area` of the window covers.
    void Paint(HDC target, const RECT& area);
};

}  // namespace brine
