#include <windows.h>

#include <cstdlib>

#include "io/PlayerPlaces.h"
#include "io/WideText.h"

namespace brine {

namespace {

// %VARIABLE%\Brinecount, made when missing.
std::optional<std::string> MadeFolder(const wchar_t* variable, std::string& error) {
    const wchar_t* base = ::_wgetenv(variable);
    if (base == nullptr || *base == L'\0') {
        error = Utf8(variable) + " is not set";
        return std::nullopt;
    }
    const std::wstring folder = std::wstring(base) + L"\\Brinecount";
    if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        error = "cannot create " + Utf8(folder) + " (" + SystemMessage(::GetLastError()) + ")";
        return std::nullopt;
    }
    return Utf8(folder);
}

}  // namespace

std::optional<std::string> NativePlayerPlaces::StateFolder(std::string& error) {
    return MadeFolder(L"LOCALAPPDATA", error);
}

std::optional<std::string> NativePlayerPlaces::DataFolder(std::string& error) {
    return MadeFolder(L"APPDATA", error);
}

}  // namespace brine
