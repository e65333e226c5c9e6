/*
 * Converts between the tool's 8-bit text and the UTF-16 that Windows calls take, and words system
 * error codes. A path is decoded piece by piece: valid UTF-8 sequences as such, any other byte as
 * Windows-1252. LongPath builds on that and adds the prefix that lifts the usual path length
 * limit, resolving the path itself because Windows takes a prefixed path literally.
 */
#include "io/WideText.h"

#include <algorithm>
#include <vector>

#include <windows.h>

#include "io/Windows1252.h"

namespace brine {

namespace {

// The length of the valid UTF-8 sequence at `at`, or 0.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        // ASCII must leave here: the checks at the end read a second byte. The leads 0xc0 and 0xc1
        // are refused below, as they could only begin overlong forms.
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid either.
    const unsigned char second = byte(at + 1);
    // For example ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be U+110000.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

std::wstring FromUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // The first call only measures, the second fills. A size of 0 also signals an error, so empty
    // text is answered earlier.
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                          size);
    return wide;
}

}  // namespace

std::wstring WidePath(std::string_view path) {
    std::wstring wide;
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t length = Utf8SequenceAt(path, at);
        // A lone E9 after "caf" is no complete sequence, so it becomes U+00E9 as Windows-1252; the
        // bytes C3 A9 give the same letter as UTF-8.
        if (length == 0) {
            const std::u16string character = Windows1252ToUtf16(path.substr(at, 1));
            wide.append(character.begin(), character.end());
            ++at;
        } else {
            wide += FromUtf8(path.substr(at, length));
            at += length;
        }
    }
    return wide;
}

std::wstring LongPath(std::string_view path) {
    std::wstring wide = WidePath(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    std::wstring root;
    if (wide.starts_with(L"\\\\?\\")) {
        return wide;
    }
    // "C:/a/./b/../c" ends as "\\?\C:\a\c", and "//srv/share/x" as "\\?\UNC\srv\share\x". A
    // relative path comes back without a prefix, which works for absolute paths only.
    if (wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\') {
        root = L"\\\\?\\" + wide.substr(0, 2);
        wide = wide.substr(2);
    } else if (wide.starts_with(L"\\\\")) {
        root = L"\\\\?\\UNC";
        wide = wide.substr(1);
    } else {
        return wide;
    }
    std::vector<std::wstring> parts;
    for (std::size_t start = 1; start <= wide.size();) {
        const std::size_t end = std::min(wide.find(L'\\', start), wide.size());
        const std::wstring part = wide.substr(start, end - start);
        if (part == L"..") {
            // A ".." with nothing left to drop stays at the root.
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
    // The root folder needs its final backslash: without it the prefixed drive would name the
    // volume, not the folder.
    return parts.empty() ? result + L"\\" : result;
}

std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

std::string SystemMessage(unsigned long code) {
    wchar_t* buffer = nullptr;
    // The system allocates the buffer, so LocalFree must release it. Inserts such as %1 are left
    // as they are, since no arguments are passed.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
    ::LocalFree(buffer);
    // System messages end in a full stop and a line break; without them the text fits inside a
    // longer sentence.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L' ' || message.back() == L'.')) {
        message.pop_back();
    }
    return message.empty() ? "error " + std::to_string(code) : Utf8(message);
}

}  // namespace brine
