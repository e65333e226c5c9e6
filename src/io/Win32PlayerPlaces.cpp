/*
 * Finds the player's folders for state, data, configuration and documents, and makes a Brinecount
 * folder in each base. The ways differ only in how the base is found, by environment variable or
 * known-folder call; all end in MadeFolder, which returns the path as UTF-8. On failure a method
 * returns nullopt with the reason in `error`, which success leaves untouched.
 */
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>

#include "io/PlayerPlaces.h"
#include "text/WideText.h"

namespace brine {

namespace {

// base\Brinecount, made when missing.
std::optional<std::string> MadeFolder(const std::wstring& base, std::string& error) {
    const std::wstring folder = base + L"\\Brinecount";
    // CreateDirectoryW makes only the last folder of the path, so the base must exist already. A
    // folder left by an earlier run counts as success.
    if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        error = "cannot create " + Utf8(folder) + " (" + SystemMessage(::GetLastError()) + ")";
        return std::nullopt;
    }
    return Utf8(folder);
}

std::optional<std::string> InVariable(const wchar_t* variable, std::string& error) {
    const wchar_t* base = ::_wgetenv(variable);
    if (base == nullptr || *base == L'\0') {
        error = Utf8(variable) + " is not set";
        return std::nullopt;
    }
    return MadeFolder(base, error);
}

}  // namespace

std::optional<std::string> NativePlayerPlaces::StateFolder(std::string& error) {
    return InVariable(L"LOCALAPPDATA", error);
}

std::optional<std::string> NativePlayerPlaces::DataFolder(std::string& error) {
    return InVariable(L"APPDATA", error);
}

// Shares the data folder, so file names must differ between the two.
std::optional<std::string> NativePlayerPlaces::ConfigFolder(std::string& error) {
    return DataFolder(error);
}

// The Documents folder, where a player finds and edits files.
std::optional<std::string> NativePlayerPlaces::PlayerFolder(std::string& error) {
    wchar_t* documents = nullptr;
    if (FAILED(::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &documents))) {
        ::CoTaskMemFree(documents);
        error = "the Documents folder cannot be found";
        return std::nullopt;
    }
    // Copied first, because the shell's buffer is freed before MadeFolder runs.
    const std::wstring base = documents;
    ::CoTaskMemFree(documents);
    return MadeFolder(base, error);
}

std::string NativePlayerPlaces::UnwritableFolderAdvice() const {
    return "Brinecount cannot write in this folder. Unzip it in a folder you may write, such as "
           "your Documents folder, or start it from its Start-menu entry, which works in "
           "Documents\\Brinecount.";
}

}  // namespace brine
