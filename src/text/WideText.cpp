/*
 * Converts between the 8-bit texts of the core and the UTF-16 strings that the Windows API takes
 * and returns. The decoding itself is left to MessageToUtf16 and Windows1252ToUtf16, whose units
 * are copied one by one into a wstring, as wchar_t has 16 bits on Windows. LongPath builds on
 * WidePath and works on the text alone, without asking the file system.
 */
#include "text/WideText.h"

#include <algorithm>
#include <vector>

#include <windows.h>

#include "text/Windows1252.h"

namespace brine {

std::wstring WideMessage(std::string_view text) {
    const std::u16string shown = MessageToUtf16(text);
    return std::wstring(shown.begin(), shown.end());
}

std::wstring WideOf1252(std::string_view bytes) {
    const std::u16string shown = Windows1252ToUtf16(bytes);
    return std::wstring(shown.begin(), shown.end());
}

std::wstring WidePath(std::string_view path) {
    return WideMessage(path);
}

std::wstring LongPath(std::string_view path) {
    std::wstring wide = WidePath(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    std::wstring root;
    // Must come before the test for a leading "\\", which such a path would also pass and then get
    // a second prefix.
    if (wide.starts_with(L"\\\\?\\")) {
        return wide;
    }
    if (wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\') {
        // The root keeps "\\?\C:" and the rest starts at its backslash, so "C:/a/../b" is split
        // from "\a\..\b" and ends as "\\?\C:\b".
        root = L"\\\\?\\" + wide.substr(0, 2);
        wide = wide.substr(2);
    } else if (wide.starts_with(L"\\\\")) {
        root = L"\\\\?\\UNC";
        // One of the two leading backslashes goes, so that the rest starts with a single one, as
        // after a drive.
        wide = wide.substr(1);
    } else {
        return wide;
    }
    std::vector<std::wstring> parts;
    // The start moves past each backslash; at the last part end is the size, so start becomes size
    // + 1 and the loop stops.
    for (std::size_t start = 1; start <= wide.size();) {
        const std::size_t end = std::min(wide.find(L'\\', start), wide.size());
        const std::wstring part = wide.substr(start, end - start);
        if (part == L"..") {
            // A ".." with nothing left to take out is dropped, so the path does not climb above
            // its root.
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::wstring result = root;
    for (const std::wstring& part : parts) {
        result += L"\\" + part;
    }
    // A bare root needs its backslash: "\\?\C:\" is the drive's top folder, while "\\?\C:" is not.
    return parts.empty() ? result + L"\\" : result;
}

std::string Utf8(std::wstring_view text) {
    // WideCharToMultiByte takes a length of 0 as an error, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    // The first call only measures. As the length is passed in, no terminating null is counted or
    // written.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

std::string SystemMessage(unsigned long code) {
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `buffer`, hence
    // the cast; LocalFree must release it after the copy. IGNORE_INSERTS leaves placeholders such
    // as %1 alone, as no arguments are given.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
    ::LocalFree(buffer);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    // A code the system has no text for still gives something to show, such as "error 12345".
    return message.empty() ? "error " + std::to_string(code) : Utf8(message);
}

}  // namespace brine
