// The player's own settings on Windows: an INI file in %APPDATA%\Brinecount (brinecount.ini),
// with the keys the Linux settings file uses; never the data file.
#pragma once

#include <string>

namespace brine {

class WindowsSettings {
  public:
    WindowsSettings();

    bool StayOnTop() const { return Number(L"window", L"stayOnTop", 1) != 0; }
    void SetStayOnTop(bool onTop) { SetNumber(L"window", L"stayOnTop", onTop ? 1 : 0); }
    // ×1 (the default), ×2 or ×3.
    int Zoom() const;
    void SetZoom(int zoom) { SetNumber(L"window", L"zoom", zoom); }
    bool KeepsBattle() const { return Number(L"battle", L"keep", 1) != 0; }
    void SetKeepsBattle(bool keep) { SetNumber(L"battle", L"keep", keep ? 1 : 0); }

  private:
    std::wstring file_;

    int Number(const wchar_t* section, const wchar_t* key, int fallback) const;
    void SetNumber(const wchar_t* section, const wchar_t* key, int value);
};

}  // namespace brine
