// The player's own settings on Windows: an INI file in %APPDATA%\Brinecount (brinecount.ini),
// with the keys the Linux settings file uses; never the data file.
#pragma once

#include <windows.h>
#include <optional>

#include <string>

#include "win/WindowsHotkeys.h"

namespace brine {

class WindowsSettings {
  public:
    WindowsSettings();

    bool StayOnTop() const { return Number(L"window", L"stayOnTop", 1) != 0; }
    void SetStayOnTop(bool onTop) { SetNumber(L"window", L"stayOnTop", onTop ? 1 : 0); }
    // ×1 (the default), ×2 or ×3.
    int Zoom() const;
    void SetZoom(int zoom) { SetNumber(L"window", L"zoom", zoom); }
    // Opacity in percent, 50 to 100 (the default).
    int Opacity() const;
    void SetOpacity(int percent) { SetNumber(L"window", L"opacity", percent); }
    // Where the player last left the window's client area; none until it was moved.
    std::optional<POINT> Position() const;
    void SetPosition(POINT position);
    // Nothing is bound until the player binds it.
    HotkeyTexts Hotkeys() const;
    void SetHotkeys(const HotkeyTexts& keys);
    std::wstring FileName() const { return file_; }

    bool KeepsBattle() const { return Number(L"battle", L"keep", 1) != 0; }
    void SetKeepsBattle(bool keep) { SetNumber(L"battle", L"keep", keep ? 1 : 0); }

  private:
    std::wstring file_;

    int Number(const wchar_t* section, const wchar_t* key, int fallback) const;
    void SetNumber(const wchar_t* section, const wchar_t* key, int value);
    std::string Text(const wchar_t* section, const wchar_t* key) const;
    void SetText(const wchar_t* section, const wchar_t* key, const std::string& value);
};

}  // namespace brine
