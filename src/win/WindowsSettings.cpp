/*
 * Keeps the window's look, its place and the hotkey texts in an INI file, through the Win32
 * profile calls. The constructor settles the path once, and the getters and setters here reach the
 * file through private helpers for numbers and texts. With no path, numbers come back as their
 * fallback, texts come back empty and writes do nothing. Zoom and opacity are checked when they
 * are read, not when they are stored.
 */
#include "win/WindowsSettings.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "io/WideText.h"

namespace brine {

WindowsSettings::WindowsSettings() {
    const wchar_t* roaming = ::_wgetenv(L"APPDATA");
    // With an empty APPDATA the path would start at the root of the current drive, so file_ stays
    // empty instead.
    if (roaming != nullptr && *roaming != L'\0') {
        const std::wstring folder = std::wstring(roaming) + L"\\Brinecount";
        ::CreateDirectoryW(folder.c_str(), nullptr);
        file_ = folder + L"\\brinecount.ini";
    }
}

int WindowsSettings::Zoom() const {
    const int zoom = Number(L"window", L"zoom", 1);
    // A stored 7 gives 1, not the nearest allowed 3.
    return zoom >= 1 && zoom <= 3 ? zoom : 1;
}

int WindowsSettings::Opacity() const {
    const int percent = Number(L"window", L"opacity", 100);
    return percent >= 50 && percent <= 100 ? percent : 100;
}

// Written as the Linux settings file writes a point, so one file serves both.
std::optional<POINT> WindowsSettings::Position() const {
    const std::string text = Text(L"window", L"position");
    int x = 0;
    int y = 0;
    char end = 0;
    // "@Point(120 -40)" gives three conversions: 120, -40 and the bracket. The %c takes the
    // character right after the second number, so a text cut off at "@Point(120 -40" gives only
    // two and counts as no position, as an empty text does.
    if (std::sscanf(text.c_str(), "@Point(%d %d%c", &x, &y, &end) != 3 || end != ')') {
        return std::nullopt;
    }
    return POINT{x, y};
}

void WindowsSettings::SetPosition(POINT position) {
    SetText(L"window", L"position",
            "@Point(" + std::to_string(position.x) + " " + std::to_string(position.y) + ")");
}

HotkeyTexts WindowsSettings::Hotkeys() const {
    HotkeyTexts keys;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        keys[static_cast<std::size_t>(info.action)] =
            Text(L"hotkeys", WidePath(std::string(info.name)).c_str());
    }
    return keys;
}

void WindowsSettings::SetHotkeys(const HotkeyTexts& keys) {
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        SetText(L"hotkeys", WidePath(std::string(info.name)).c_str(),
                keys[static_cast<std::size_t>(info.action)]);
    }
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

namespace brine {

std::string WindowsSettings::Text(const wchar_t* section, const wchar_t* key) const {
    if (file_.empty()) {
        return {};
    }
    // Room for 255 characters and the closing zero; a longer value is cut off.
    wchar_t value[256] = {};
    ::GetPrivateProfileStringW(section, key, L"", value, 256, file_.c_str());
    std::string text = Utf8(value);
    // A value with a comma may be quoted.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

// An empty value removes the key.
void WindowsSettings::SetText(const wchar_t* section, const wchar_t* key,
                              const std::string& value) {
    if (!file_.empty()) {
        ::WritePrivateProfileStringW(
            section, key, value.empty() ? nullptr : WidePath(value).c_str(), file_.c_str());
    }
}

}  // namespace brine
