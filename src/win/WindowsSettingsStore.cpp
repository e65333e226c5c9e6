/*
 * Reads, writes and removes player settings by group and key in an INI file whose path the
 * constructor fixes once. If no data folder is found the path stays empty: reads then give no
 * value, and writes and removals do nothing. Read asks for a marker as the default, so that a key
 * that is absent and one stored empty stay apart.
 */
#include "win/WindowsSettingsStore.h"

#include <windows.h>

#include "io/PlayerPlaces.h"
#include "io/WideText.h"

namespace brine {

namespace {

// Stands for "not set": no value the settings hold starts with it.
constexpr wchar_t kUnset[] = L"\x01";

}  // namespace

WindowsSettingsStore::WindowsSettingsStore() {
    std::string error;
    if (const std::optional<std::string> folder = NativePlayerPlaces().DataFolder(error)) {
        file_ = WidePath(*folder + "\\brinecount.ini");
    }
}

std::optional<std::string> WindowsSettingsStore::Read(std::string_view group,
                                                      std::string_view key) const {
    if (file_.empty()) {
        return std::nullopt;
    }
    wchar_t value[256] = {};
    ::GetPrivateProfileStringW(WidePath(group).c_str(), WidePath(key).c_str(), kUnset, value, 256,
                               file_.c_str());
    // The marker comes back when the key is missing, so nullopt means absent, while a line such as
    // "name=" gives an empty string.
    if (std::wstring_view(value) == kUnset) {
        return std::nullopt;
    }
    std::string text = Utf8(value);
    // A value with a comma may be quoted.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

void WindowsSettingsStore::Write(std::string_view group, std::string_view key,
                                 const std::string& text) {
    if (!file_.empty()) {
        ::WritePrivateProfileStringW(WidePath(group).c_str(), WidePath(key).c_str(),
                                     WidePath(text).c_str(), file_.c_str());
    }
}

void WindowsSettingsStore::Remove(std::string_view group, std::string_view key) {
    if (!file_.empty()) {
        ::WritePrivateProfileStringW(WidePath(group).c_str(), WidePath(key).c_str(), nullptr,
                                     file_.c_str());
    }
}

std::string WindowsSettingsStore::Where() const {
    return Utf8(file_);
}

}  // namespace brine
