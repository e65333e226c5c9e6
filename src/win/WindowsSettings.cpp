#include "win/WindowsSettings.h"

#include <windows.h>

#include <cstdlib>

namespace brine {

WindowsSettings::WindowsSettings() {
    const wchar_t* roaming = ::_wgetenv(L"APPDATA");
    if (roaming != nullptr && *roaming != L'\0') {
        const std::wstring folder = std::wstring(roaming) + L"\\Brinecount";
        ::CreateDirectoryW(folder.c_str(), nullptr);
        file_ = folder + L"\\brinecount.ini";
    }
}

int WindowsSettings::Zoom() const {
    const int zoom = Number(L"window", L"zoom", 1);
    return zoom >= 1 && zoom <= 3 ? zoom : 1;
}

int WindowsSettings::Number(const wchar_t* section, const wchar_t* key, int fallback) const {
    if (file_.empty()) {
        return fallback;
    }
    return static_cast<int>(::GetPrivateProfileIntW(section, key, fallback, file_.c_str()));
}

void WindowsSettings::SetNumber(const wchar_t* section, const wchar_t* key, int value) {
    if (!file_.empty()) {
        ::WritePrivateProfileStringW(section, key, std::to_wstring(value).c_str(), file_.c_str());
    }
}

}  // namespace brine
